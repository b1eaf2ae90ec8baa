/*
 * Collects small helpers for table texts, colours, angles, node trees, keys and Korean wording.
 * They keep no state of their own between calls, though ClearChildObject and SetToolTipPosition
 * change the nodes they are given, and the short RandomKey reads the device clock and the random
 * generator. Both list splitters share Pieces and ReadInt and differ only in how they treat a
 * piece that is no number.
 */
#include "foundation/data/utilities.h"

#include <fmt/format.h>

#include <charconv>

#include "engine/text/utf8.h"
#include "foundation/ui/ui_cell.h"

namespace pellido {
namespace {

std::optional<int> ReadInt(std::string_view piece) {
  int value = 0;
  const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
  if (error != std::errc{} || end != piece.data() + piece.size() || piece.empty()) return std::nullopt;
  return value;
}

// Cuts at each '#' and keeps empty pieces: "1##3" gives "1", "" and "3", and "5#" gives "5" and
// "". Only an empty text gives no pieces. The views point into the caller's text and must not
// outlive it.
std::vector<std::string_view> Pieces(std::string_view value) {
  std::vector<std::string_view> pieces;
  if (value.empty()) return pieces;
  for (size_t start = 0;;) {
    const size_t cut = value.find('#', start);
    pieces.push_back(value.substr(start, cut - start));
    if (cut == std::string_view::npos) return pieces;
    start = cut + 1;
  }
}

// The Korean reading of each digit, and whether it ends in a consonant.
constexpr bool kDigitHasFinal[10] = {true, true, false, true, false, false, true, true, true, false};

}  // namespace

// One bad piece fails the whole list, so "10#20" gives 10 and 20 while "10#" throws for its empty
// last piece.
std::vector<int> Utilities::SplitToList(std::string_view value) {
  std::vector<int> list;
  for (std::string_view piece : Pieces(value)) {
    const std::optional<int> number = ReadInt(piece);
    if (!number) throw std::invalid_argument(fmt::format("\"{}\" in \"{}\" is not a whole number", piece, value));
    list.push_back(*number);
  }
  return list;
}

// A piece that is no number keeps its position as nullopt: "10##30" gives 10, nullopt, 30.
std::vector<std::optional<int>> Utilities::SplitToOptionalList(std::string_view value) {
  std::vector<std::optional<int>> list;
  for (std::string_view piece : Pieces(value)) list.push_back(ReadInt(piece));
  return list;
}

// Malformed text gives magenta instead of an error.
Color Utilities::GetColor(std::string_view hexColor) {
  constexpr Color kNoColor{1, 0, 1, 1};
  if (hexColor.starts_with('#')) hexColor.remove_prefix(1);
  if (hexColor.size() != 6 && hexColor.size() != 8) return kNoColor;
  uint32_t value = 0;
  const auto [end, error] = std::from_chars(hexColor.data(), hexColor.data() + hexColor.size(), value, 16);
  if (error != std::errc{} || end != hexColor.data() + hexColor.size()) return kNoColor;
  // Six digits get an opaque alpha so both lengths share one layout: "#FF8000" becomes 0xFF8000FF,
  // read as red 1, green 0.502, blue 0, alpha 1.
  if (hexColor.size() == 6) value = value << 8 | 0xFF;
  const auto channel = [&](int shift) { return static_cast<float>(value >> shift & 0xFF) / 255.f; };
  return {channel(24), channel(16), channel(8), channel(0)};
}

// Degrees, counter-clockwise, with 0 pointing up: a point straight above gives 90 - 90 = 0, one to
// the right -90 and one to the left 90. The result runs from -270 to 90, not -180 to 180.
float Utilities::GetAngle(Vec2 root, Vec2 current) {
  return std::atan2(current.y - root.y, current.x - root.x) * 57.29578f - 90.f;
}

// Keeps the first minReamin children. The index stays fixed because later children move down into
// it; the loop ends only if Destroy lowers ChildCount at once.
void Utilities::ClearChildObject(Node& parent, int minReamin) {
  while (parent.ChildCount() > minReamin) {
    Node& child = parent.Child(minReamin);
    if (UICell* cell = child.Get<UICell>()) {
      cell->Destroy();
    } else {
      child.Destroy();
    }
  }
}

std::string Utilities::RandomKey() { return RandomKey(DeviceClock().Now(), Rng().Range(0.01f, 0.09f)); }

std::string Utilities::RandomKey(DateTime localNow, float draw) {
  // Day, hour, minute and second as decimal digits: the 15th at 10:30:20 gives 15103020. With a
  // draw of 0.05 in January 2027 the key is "2701755151".
  const int64_t stamp = int64_t{localNow.Day()} * 1000000 + int64_t{localNow.TimeOfDay().Hours()} * 10000 +
                        int64_t{localNow.TimeOfDay().Minutes()} * 100 + localNow.TimeOfDay().Seconds();
  const float product = static_cast<float>(stamp) * draw;
  const auto rounded = static_cast<int64_t>(std::nearbyintf(product));
  // The last part is padded to six digits but not cut to them; late in the month a high draw gives
  // seven, so the key's length varies.
  return fmt::format("{}{:02}{:06}", localNow.Year() - 2000, localNow.Month(), rounded);
}

std::string Utilities::ConvertKoreaStringJongSung(std::string_view koreaString) {
  std::string text(koreaString);
  text = ConvertKoreaStringJongSung(text, kObjectMarker, "을", "를");
  text = ConvertKoreaStringJongSung(text, kSubjectMarker, "이", "가");
  text = ConvertKoreaStringJongSung(text, kTopicMarker, "은", "는");
  text = ConvertKoreaStringJongSung(text, kWithMarker, "과", "와");
  return ConvertKoreaStringJongSung(text, kCallMarker, "아", "야");
}

// Replaces each marker with first after a final consonant and with second after a vowel, judged by
// the piece before it.
std::string Utilities::ConvertKoreaStringJongSung(std::string_view koreaString, std::string_view check,
                                                  std::string_view first, std::string_view second) {
  std::vector<std::string_view> pieces;
  for (size_t start = 0;;) {
    const size_t cut = koreaString.find(check, start);
    pieces.push_back(koreaString.substr(start, cut == std::string_view::npos ? cut : cut - start));
    if (cut == std::string_view::npos) break;
    start = cut + check.size();
  }
  if (pieces.size() < 2) return std::string(koreaString);

  std::string joined;
  for (size_t i = 0; i < pieces.size(); ++i) {
    joined += pieces[i];
    if (i + 1 == pieces.size()) break;
    const std::u32string before = DecodeUtf8(pieces[i]);
    // A marker at the very start of a text has no sound before it, so it takes no particle.
    if (before.empty()) continue;
    char32_t sound = before.back();
    // Looks past one space, so a space between word and marker does not hide the sound.
    if (sound == U' ' && before.size() > 1) sound = before[before.size() - 2];
    if (sound >= 0xAC00 && sound <= 0xD7A3) {
      // Hangul syllables are coded in runs of 28 by final consonant, with remainder 0 meaning
      // none: 책 (U+CC45) leaves 1 and takes first, 나 (U+B098) leaves 0 and takes second. After any
      // other character but a digit, the marker just disappears.
      joined += (sound - 0xAC00) % 28 > 0 ? first : second;
    } else if (sound >= U'0' && sound <= U'9') {
      joined += kDigitHasFinal[sound - U'0'] ? first : second;
    }
  }
  return joined;
}

void Utilities::SetToolTipPosition(const Node& target, Node& tooltipContent, Node& tooltipTail) {
  const Vec2 targetAt = target.WorldPosition();
  // World positions count from the canvas centre; adding half the canvas counts from its bottom
  // edge.
  const float screenY = targetAt.y + kCanvasSize.y / 2;
  const float gap = target.Size().y / 2 * target.WorldScale().y + tooltipTail.Size().y / 2;
  const bool inLowerHalf = screenY < kCanvasSize.y / 2;

  // A target in the lower half gets its tooltip above it, otherwise below, so the box grows
  // towards the middle of the screen.
  tooltipContent.pivot = inLowerHalf ? Anchor::Bottom : Anchor::Top;
  tooltipContent.SetWorldPosition(targetAt + Vec2{0, inLowerHalf ? gap : -gap});
  tooltipTail.anchorMin = tooltipTail.anchorMax = inLowerHalf ? Anchor::Bottom : Anchor::Top;
  tooltipTail.pivot = Anchor::Centre;
  tooltipTail.rotation = inLowerHalf ? 180.f : 0.f;
  tooltipTail.position = {};
  // Only x follows the target; y is read back after the anchor has put the tail on the content's
  // edge.
  tooltipTail.SetWorldPosition({targetAt.x, tooltipTail.WorldPosition().y});

  const float halfWidth = tooltipContent.Size().x / 2;
  const float screenX = targetAt.x + kCanvasSize.x / 2;
  float shift = 0;
  if (screenX - halfWidth < 0) {
    shift = halfWidth - screenX;
  } else if (screenX + halfWidth > kCanvasSize.x) {
    shift = kCanvasSize.x - (screenX + halfWidth);
  }
  // With a half width of 200 and the target at 150, the content moves right by 50 and the tail
  // back by 50, so it still points at the target.
  tooltipContent.position.x += shift;
  tooltipTail.position.x -= shift;
}

}  // namespace pellido
