/*
 * Turns a string into placed glyphs: Parse strips the tags and gives each character its colour,
 * LayOutText adds fonts and advances, and BreakLines splits the result into spans of glyph
 * indices. Advances and line widths are in ems, so glyphs are measured once, and trying a smaller
 * size only means a wider box in ems. When the text fits or the smallest size is reached, the
 * spans are cut to the box and given pen positions in layout units.
 */
#include "engine/text/text_layout.h"

#include "engine/text/font.h"
#include "engine/text/utf8.h"

namespace engine {
namespace {

using Glyph = TextLayout::Glyph;

// Puts the middle of a capital letter, and of a Han character, on the middle of the line.
constexpr float kBaselineBelowMiddle = 0.36f;
constexpr float kShrinkStep = 0.95f;
// Absorbs float rounding, so that a line exactly as wide as the box does not wrap or shrink.
constexpr float kSlack = 0.001f;
constexpr std::u32string_view kNeverFirst =
    U"、。，．！？：；）」』】〕》〉…‥ー～・々っゃゅょぁぃぅぇぉッャュョァィゥェォ,.!?:;)]%";
constexpr std::u32string_view kNeverLast = U"（「『【〔《〈([";

// Glyphs from begin up to but not including end. The width is in ems and leaves out spaces at the
// end.
struct LineSpan {
  size_t begin, end;
  float width;
};

// Tag names, like the hex digits, are read in either case.
bool StartsWithWord(std::u32string_view text, std::u32string_view word) {
  if (text.size() < word.size()) return false;
  for (size_t i = 0; i < word.size(); ++i) {
    const char32_t c = text[i] >= U'A' && text[i] <= U'Z' ? text[i] - U'A' + U'a' : text[i];
    if (c != word[i]) return false;
  }
  return true;
}

bool IsClosingColorTag(std::u32string_view tag) { return tag.size() == 8 && StartsWithWord(tag, U"</color>"); }

std::optional<Color> ParseColorTag(std::u32string_view tag) {
  constexpr std::u32string_view kStart = U"<color=#";
  if (!StartsWithWord(tag, kStart)) return std::nullopt;
  // The tag is known to end in ">", which the -1 drops. Other characters encode to bytes that fail
  // the hex check, so stoul gets 6 or 8 valid digits and cannot throw.
  const std::string hex = EncodeUtf8(tag.substr(kStart.size(), tag.size() - kStart.size() - 1));
  if ((hex.size() != 6 && hex.size() != 8) || hex.find_first_not_of("0123456789abcdefABCDEF") != hex.npos)
    return std::nullopt;
  const auto value = static_cast<uint32_t>(std::stoul(hex, nullptr, 16));
  // With eight digits the lowest byte is alpha: ff8000cc gives colour ff8000 and alpha 204 / 255 =
  // 0.8.
  return hex.size() == 6 ? Color::Hex(value) : Color::Hex(value >> 8, float(value & 255) / 255);
}

std::vector<Glyph> Parse(std::string_view source, bool hasMarkup) {
  const std::u32string text = DecodeUtf8(source);
  std::vector<Glyph> glyphs;
  // A stack, so that a closing tag returns to the colour around it. The bottom entry means "the
  // label's own colour" and is not popped, so a surplus closing tag has no effect.
  std::vector<std::optional<Color>> colors{std::nullopt};
  for (size_t at = 0; at < text.size(); ++at) {
    const size_t close = hasMarkup && text[at] == '<' ? text.find('>', at) : text.npos;
    // Empty without markup or a closing ">", and then no tag test matches and the character is
    // kept as text.
    const auto tag = std::u32string_view(text).substr(at, close == text.npos ? 0 : close - at + 1);
    if (const auto color = ParseColorTag(tag)) {
      colors.push_back(color);
      at = close;
    } else if (IsClosingColorTag(tag)) {
      if (colors.size() > 1) colors.pop_back();
      at = close;
    } else if (text[at] != '\r') {
      // For an unknown tag only its "<" is taken here and the loop goes on inside it, so the whole
      // tag shows. For <lt> this same "<" is the glyph wanted, and the rest is skipped.
      glyphs.push_back({text[at], nullptr, 0, colors.back(), {}});
      if (tag == U"<lt>") at = close;
    }
  }
  return glyphs;
}

// Chinese and Japanese break between any two characters. Korean, like English, breaks at spaces.
bool BreaksAnywhere(char32_t c) {
  return (c >= 0x2E80 && c < 0x3130) || (c >= 0x3190 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFFEF);
}

bool MayBreakBetween(char32_t before, char32_t after) {
  // Spaces stay at the end of the line they follow, where WidthOf ignores them. This test must
  // come before the next, or a run of spaces could be split.
  if (after == ' ') return false;
  if (before == ' ') return true;
  if (kNeverFirst.find(after) != kNeverFirst.npos || kNeverLast.find(before) != kNeverLast.npos) return false;
  return BreaksAnywhere(before) || BreaksAnywhere(after);
}

float WidthOf(const std::vector<Glyph>& glyphs, size_t begin, size_t end) {
  while (end > begin && glyphs[end - 1].character == ' ') --end;
  float width = 0;
  for (size_t i = begin; i < end; ++i) width += glyphs[i].advance;
  return width;
}

bool EndsParagraph(const std::vector<Glyph>& glyphs, const LineSpan& line) {
  // The size test comes first because an empty text has one span with end 0, and end - 1 would be
  // out of range.
  return line.end == glyphs.size() || glyphs[line.end - 1].character == '\n';
}

// One Han or kana character, perhaps with the closing marks that must stay with it.
bool IsLoneCharacter(const std::vector<Glyph>& glyphs, const LineSpan& line) {
  size_t end = line.end;
  while (end > line.begin && (glyphs[end - 1].character == '\n' || glyphs[end - 1].character == ' ')) --end;
  if (end == line.begin || !BreaksAnywhere(glyphs[line.begin].character)) return false;
  for (size_t i = line.begin + 1; i < end; ++i)
    if (kNeverFirst.find(glyphs[i].character) == kNeverFirst.npos) return false;
  return true;
}

// A paragraph's last line of a single character reads as a leftover: the line above hands it one more, at the
// latest place where a break is allowed and the last line still fits.
void KeepCompanyForLoneLastCharacters(const std::vector<Glyph>& glyphs, float maxWidth, std::vector<LineSpan>& spans) {
  for (size_t row = 1; row < spans.size(); ++row) {
    LineSpan& above = spans[row - 1];
    LineSpan& last = spans[row];
    // Only a wrapped line is mended. If the line above ends in a newline, the lone character was
    // written as its own paragraph.
    if (!EndsParagraph(glyphs, last) || EndsParagraph(glyphs, above) || !IsLoneCharacter(glyphs, last)) continue;
    // Ten Han characters at a width of 9 break as 9 + 1 and become 8 + 2. The lower bound leaves
    // the line above at least two glyphs, and the number of lines stays the same.
    for (size_t at = last.begin - 1; at > above.begin + 1; --at) {
      if (WidthOf(glyphs, at, last.end) > maxWidth + kSlack) break;
      if (!MayBreakBetween(glyphs[at - 1].character, glyphs[at].character)) continue;
      above = {above.begin, at, WidthOf(glyphs, above.begin, at)};
      last = {at, last.end, WidthOf(glyphs, at, last.end)};
      break;
    }
  }
}

struct Lines {
  std::vector<LineSpan> spans;
  bool splitsAWord = false;
};

// Greedy: fills a line until a glyph goes over, then ends it at the last allowed break. With
// glyphs 1 em wide and maxWidth 5, "aaa bbb" overflows at index 5 and breaks at 4, after the
// space. A maxWidth of 0 breaks at newlines only.
Lines BreakLines(const std::vector<Glyph>& glyphs, float maxWidth) {
  Lines lines;
  size_t begin = 0, lastBreak = 0;
  float width = 0;
  const auto endLine = [&](size_t end) {
    lines.spans.push_back({begin, end, WidthOf(glyphs, begin, end)});
    begin = lastBreak = end;
    width = 0;
  };
  for (size_t i = 0; i < glyphs.size(); ++i) {
    const char32_t character = glyphs[i].character;
    if (i > begin && MayBreakBetween(glyphs[i - 1].character, character)) lastBreak = i;
    width += glyphs[i].advance;
    if (character == '\n') {
      endLine(i + 1);
    } else if (maxWidth > 0 && width > maxWidth + kSlack && character != ' ' && i > begin) {
      // No break was allowed since the line began, so it is cut in front of this glyph. The caller
      // takes that as a reason to shrink.
      lines.splitsAWord |= lastBreak == begin;
      endLine(lastBreak > begin ? lastBreak : i);
      // Goes back to the new line's first glyph, as its width has to be summed afresh. The i >
      // begin test above leaves every line at least one glyph, so this cannot loop forever.
      i = begin - 1;
    }
  }
  // Adds the last line even when it is empty, so there is at least one span, also for an empty
  // text.
  endLine(glyphs.size());
  if (maxWidth > 0) KeepCompanyForLoneLastCharacters(glyphs, maxWidth, lines.spans);
  return lines;
}

}  // namespace

int CountCharacters(std::string_view markedUpText) { return static_cast<int>(Parse(markedUpText, true).size()); }

TextLayout LayOutText(std::string_view text, const TextFormat& format, std::string_view language) {
  const auto measure = [&](Glyph& glyph) {
    glyph.font = &Font::For(glyph.character, format.bold, language);
    // Newlines and other control characters remain as glyphs, to keep the count equal to
    // CountCharacters, but take no width.
    glyph.advance = glyph.character < ' ' ? 0 : glyph.font->Advance(glyph.character);
  };
  std::vector<Glyph> glyphs = Parse(text, format.hasMarkup);
  for (Glyph& glyph : glyphs) measure(glyph);

  TextLayout layout;
  Lines lines;
  // Lines that the box height holds. At size 36, line height 1.25 and height 100: (100 / 36 - 1) /
  // 1.25 = 1.42, so 1 + 1 = 2.
  size_t maxLines = 0;
  float maxWidth = 0;
  const auto isTooWide = [&](const LineSpan& line) { return maxWidth > 0 && line.width > maxWidth + kSlack; };
  // Each try is 5% smaller, 36, 34.2, 32.49 and so on, and the clamp makes the last one exactly
  // the smallest size.
  for (layout.size = format.size;; layout.size = std::max(layout.size * kShrinkStep, format.smallestSize)) {
    maxWidth = format.box.x / layout.size;
    lines = BreakLines(glyphs, format.wraps ? maxWidth : 0);
    // The first line needs only its own height, not the spacing.
    maxLines = format.box.y > 0
                   ? 1 + size_t(std::max(0.f, (format.box.y / layout.size - 1) / format.lineHeight + kSlack))
                   : lines.spans.size();
    // A split word counts as not fitting, so text shrinks before it breaks inside a word. At the
    // smallest size the split is accepted.
    const bool fits = lines.spans.size() <= maxLines && !lines.splitsAWord &&
                      std::none_of(lines.spans.begin(), lines.spans.end(), isTooWide);
    if (fits || layout.size <= format.smallestSize) break;
  }

  layout.lineCount = static_cast<int>(std::min(maxLines, lines.spans.size()));
  for (int row = 0; row < layout.lineCount; ++row) {
    const LineSpan& span = lines.spans[row];
    std::vector<Glyph> line(glyphs.begin() + span.begin, glyphs.begin() + span.end);
    // Either this line is too wide by itself, or it is the last one shown and more follow. Glyphs
    // in front of the ellipsis are then removed until it fits; the ellipsis stays even if it alone
    // is too wide.
    if (isTooWide(span) || (row + 1 == layout.lineCount && lines.spans.size() > maxLines)) {
      layout.isCut = true;
      measure(line.emplace_back(Glyph{U'…', nullptr, 0, std::nullopt, {}}));
      while (line.size() > 1 && maxWidth > 0 && WidthOf(line, 0, line.size()) > maxWidth) line.erase(line.end() - 2);
    }
    const float width = WidthOf(line, 0, line.size()) * layout.size;
    // y runs downwards as negative values. The first baseline at size 40 and line height 1.25 is
    // -(0.625 + 0.36) * 40 = -39.4.
    Vec2 pen{-width * format.alignX, -((float(row) + 0.5f) * format.lineHeight + kBaselineBelowMiddle) * layout.size};
    for (Glyph& glyph : line) {
      glyph.pen = pen;
      pen.x += glyph.advance * layout.size;
      layout.glyphs.push_back(glyph);
    }
    layout.extent = {std::max(layout.extent.x, width), float(row + 1) * format.lineHeight * layout.size};
  }
  return layout;
}

}  // namespace engine
