/*
 * Keeps a string, lays it out on demand and draws it as glyph quads from the painter's atlas.
 * Layout caches its result with the format that produced it; a changed string, a changed format
 * or, for bound texts, a changed language leads to a new one. OnMeasure, EndPoint and Draw all
 * read that cached layout, while PreferredSize works out its own. The typing functions set the
 * whole text first and then only raise the number of characters drawn.
 */
#include "engine/text/text.h"

#include "engine/render/painter.h"
#include "engine/text/font.h"

namespace engine {
namespace {

// Glyphs are rasterised at a few sizes only, so that growing text does not flood the atlas.
int RasterSizeFor(float pixels) {
  // Must stay in ascending order, since the first size that is large enough wins: 40 pixels gives
  // 46. Above 160 it is 220, and bigger text is stretched from that.
  constexpr int kSizes[] = {14, 18, 22, 28, 36, 46, 60, 80, 110, 160};
  for (const int size : kSizes) {
    if (float(size) >= pixels) return size;
  }
  return 220;
}

const AtlasRegion& GlyphRegion(Atlas& atlas, const TextLayout::Glyph& glyph, int pixelSize, float outline) {
  // The outline is kept in thousandths in the low 16 bits, so 0.1 is stored as 100. It must stay
  // below 65.536 ems, or it would run into the pixel size.
  const Atlas::Key key{glyph.font,
                       uint64_t{glyph.character} << 32 | uint64_t(pixelSize) << 16 | uint64_t(outline * 1000)};
  if (const AtlasRegion* region = atlas.Find(key)) return *region;
  const GlyphPicture picture = glyph.font->Render(glyph.character, pixelSize, outline);
  return atlas.Add(key, picture.bitmap, picture.topLeft);
}

}  // namespace

Text::Text(TextStyle textStyle, std::string text) : style(textStyle), text_(std::move(text)) { color = style.color; }

Text& Text::SetText(std::string markedUpText) {
  source_ = nullptr;
  hasMarkup_ = true;
  visibleCharacters = kAllCharacters;
  // Compared before the move below empties the argument. An unchanged string keeps its layout.
  if (markedUpText != text_) laidOutAs_.reset();
  text_ = std::move(markedUpText);
  return *this;
}

Text& Text::SetLiteral(std::string plainText) {
  SetText(std::move(plainText));
  // Comes after SetText, which turns markup on. The flag is part of the format, so Layout notices
  // the change even when the string is the same.
  hasMarkup_ = false;
  return *this;
}

Text& Text::Bind(std::function<std::string()> source) {
  SetText(source());
  // Stored after SetText, which clears the source. The listener is connected once and looks up
  // whichever source is current.
  source_ = std::move(source);
  if (languageListener_ != 0) return *this;
  languageListener_ = Terms().onLanguageChanged.Connect(*this, [this] {
    // Written directly, because SetText would drop the source and reveal all characters in the
    // middle of a typing effect.
    if (source_) text_ = source_();
    laidOutAs_.reset();
  });
  return *this;
}

TextFormat Text::FormatFor(Vec2 box) const {
  return {style.size, style.size * style.shrinksTo, style.lineHeight, box, style.align.x, style.bold, style.wraps,
          hasMarkup_};
}

const TextLayout& Text::Layout() const {
  // A fitted axis is passed as 0, that is unbounded, so the layout does not depend on the size
  // that OnMeasure derives from it.
  const TextFormat format = FormatFor(node().Size() * Vec2{fitsWidth ? 0.f : 1.f, fitsHeight ? 0.f : 1.f});
  if (laidOutAs_ != format) layout_ = LayOutText(text_, format, Terms().language());
  laidOutAs_ = format;
  return layout_;
}

Vec2 Text::PreferredSize() const {
  return LayOutText(text_, FormatFor({style.wraps ? node().Size().x : 0, 0}), Terms().language()).extent;
}

void Text::OnMeasure() {
  if (fitsWidth) node().size.x += Layout().extent.x - node().Size().x;
  if (fitsHeight) node().size.y += Layout().extent.y - node().Size().y;
}

Vec2 Text::Origin() const {
  // The top of the text block, at the alignment point across. With align.y 0.5 and a 40 high text
  // it lies 20 above the node's middle.
  return node().LocalRect().At(style.align) + Vec2{0, Layout().extent.y * (1 - style.align.y)};
}

Vec2 Text::EndPoint() const {
  const TextLayout& layout = Layout();
  const float x = layout.glyphs.empty() ? 0 : layout.glyphs.back().pen.x + layout.glyphs.back().advance * layout.size;
  // Half a line up from the bottom of the block: two lines of 50 give 25 - 100 = -75, the middle
  // of the second.
  return Origin() + Vec2{x, layout.size * style.lineHeight / 2 - layout.extent.y};
}

void Text::Draw(Painter& painter) const {
  if (text_.empty() || color.a <= 0) return;
  const TextLayout& layout = Layout();
  const Vec2 origin = Origin();
  const Vec2 topLeft = origin - Vec2{layout.extent.x * style.align.x, 0};
  if (!painter.IsVisible(Rect{topLeft, topLeft + layout.extent * Vec2{1, -1}})) return;

  const int pixelSize = RasterSizeFor(layout.size * painter.transform.LargestScale());
  const float unitsPerPixel = layout.size / float(pixelSize);
  // Clamped at 0 first, as a negative count would turn into a huge size_t.
  const size_t count = std::min(layout.glyphs.size(), size_t(std::max(visibleCharacters, 0)));
  const auto drawPass = [&](float outline, float drop, bool isFill) {
    for (const TextLayout::Glyph& glyph : std::span(layout.glyphs).first(count)) {
      if (glyph.character <= ' ') continue;
      const AtlasRegion& region = GlyphRegion(painter.atlas(), glyph, pixelSize, outline);
      const Vec2 corner =
          origin + glyph.pen + (region.offset - Vec2{0, region.size.y}) * unitsPerPixel - Vec2{0, drop * layout.size};
      // The label's alpha is taken out here and multiplied in on the next line, so that it fades
      // tagged and plain glyphs alike and counts once.
      const Color ink = isFill ? glyph.color.value_or(color.WithAlpha(1)) : style.outlineColor;
      painter.DrawQuad(region, {corner, corner + region.size * unitsPerPixel}, ink.WithAlpha(ink.a * color.a));
    }
  };
  // Each pass covers the whole text before the next starts, so no glyph's outline lies over its
  // neighbour's fill.
  if (style.shadow > 0) drawPass(style.outline, style.shadow, false);
  if (style.outline > 0) drawPass(style.outline, 0, false);
  drawPass(0, 0, true);
}

Tween TypeText(Text& label, std::string text, float seconds) {
  const int count = CountCharacters(text);
  label.SetText(std::move(text)).visibleCharacters = 0;
  const auto reveal = [&label, count](float t) {
    // Rounds down: 10 characters at t = 0.35 show 3. The end switches to kAllCharacters, so a
    // later change of the text's length hides nothing.
    label.visibleCharacters = t < 1 ? int(float(count) * t) : Text::kAllCharacters;
  };
  return Animate(label, seconds, reveal).Eased(Ease::Linear);
}

Tween TypeTextAtSpeed(Text& label, std::string text, float charactersPerSecond) {
  const float seconds = charactersPerSecond > 0 ? float(CountCharacters(text)) / charactersPerSecond : 0;
  return TypeText(label, std::move(text), seconds);
}

}  // namespace engine
