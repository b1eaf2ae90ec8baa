/*
 * Draws a sprite into its node's rectangle. Draw and DrawSilhouette go through DrawAs, which cuts
 * the picture to its filled share with half-planes in `painter.keeps`, and on to DrawWhole, which
 * picks tiling, slicing or fitting. Shine draws the Image's silhouette between two such planes, so
 * its light keeps to the picture's shape and filled share.
 */
#include "engine/ui/image.h"

#include "engine/render/painter.h"
#include "engine/time/time.h"

namespace engine {

Image::Image(std::string_view key, Color tint) {
  SetSprite(key);
  color = tint;
}

Image::Image(Color tint, float cornerRadius) : Image(cornerRadius > 0 ? Shapes::Rounded : Shapes::Square, tint) {
  if (cornerRadius > 0) pictureScale = cornerRadius / Shapes::kRoundedRadius;
}

Image& Image::SetNativeSize() {
  if (sprite) node().size = sprite->size;
  return *this;
}

void Image::Draw(Painter& painter) const {
  DrawAs(painter, color, grey ? SpriteLook::Grey : SpriteLook::Normal);
  if (flash > 0) DrawSilhouette(painter, kWhite.WithAlpha(flash * color.a));
}

void Image::DrawSilhouette(Painter& painter, Color tint) const { DrawAs(painter, tint, SpriteLook::Silhouette); }

void Image::DrawAs(Painter& painter, Color tint, SpriteLook look) const {
  if (!sprite || fill <= 0) return;
  if (fill >= 1) return DrawWhole(painter, tint, look);

  const Rect rect = node().LocalRect();
  // New planes are added to these and then dropped again, so limits set by the caller still hold.
  const std::vector<HalfPlane> outer = painter.keeps;
  const auto drawWithin = [&](std::initializer_list<HalfPlane> planes) {
    painter.keeps.insert(painter.keeps.end(), planes);
    DrawWhole(painter, tint, look);
    painter.keeps = outer;
  };
  // A plane keeps the side its normal points away from: over x 0..100, a fill of 0.25 keeps x up
  // to 25 from the left, or x from 75 from the right.
  const auto through = [](Vec2 point, Vec2 normal) { return HalfPlane{normal, Dot(normal, point)}; };
  switch (fillFrom) {
    case FillFrom::Left: return drawWithin({through(rect.At({fill, 0}), {1, 0})});
    case FillFrom::Right: return drawWithin({through(rect.At({1 - fill, 0}), {-1, 0})});
    case FillFrom::Bottom: return drawWithin({through(rect.At({0, fill}), {0, 1})});
    case FillFrom::Top: return drawWithin({through(rect.At({0, 1 - fill}), {0, -1})});
    case FillFrom::Clockwise:
      // A sector is convex only up to a half turn, so the right half is drawn by itself.
      if (fill > 0.5f) drawWithin({through(rect.Centre(), {-1, 0})});
      // At fill 0.75 the right half is already drawn, and this adds the left half, cut where the
      // sweep ends; at 0.25 it is the right half that is cut.
      drawWithin({through(rect.Centre(), {fill > 0.5f ? 1.f : -1.f, 0}),
                  through(rect.Centre(), DirectionOf(-360 * fill - 90))});
  }
}

void Image::DrawWhole(Painter& painter, Color tint, SpriteLook look) const {
  Rect rect = node().LocalRect();
  if (mode == Mode::Tile) return painter.DrawTiled(*sprite, rect, sprite->size * pictureScale, tileOffset, tint, look);
  if (sprite->IsSliced()) return painter.DrawSliced(*sprite, rect, pictureScale, tint, look);
  // The smaller ratio wins: a 200 by 100 sprite in a 100 by 100 node is drawn 100 by 50.
  if (mode == Mode::Fit && sprite->key != Shapes::Square) {
    rect = Rect::Around(rect.Centre(),
                        sprite->size * std::min(rect.Size().x / sprite->size.x, rect.Size().y / sprite->size.y));
  }
  painter.DrawSprite(*sprite, rect, tint, look);
}

Shine::Shine() { color = kWhite.WithAlpha(0.3f); }

void Shine::Draw(Painter& painter) const {
  const Image* image = node().Get<Image>();
  // With a sweep of 0.7 s and a pause of 1.1 s, t runs from 0 to about 2.57, and values over 1 are
  // the pause.
  const auto t = static_cast<float>(std::fmod(Time().unscaledNow, sweepSeconds + pauseSeconds)) / sweepSeconds;
  if (!image || !image->enabled || t > 1) return;
  const Rect rect = node().LocalRect();
  const Vec2 across = DirectionOf(-115);
  const float width = std::min(rect.Size().x, rect.Size().y) * 0.2f;
  // The path starts one width before the first corner and ends one width past the last, so the
  // band is off the picture at both ends.
  const float centre =
      Lerp(Dot(across, rect.At(Anchor::TopLeft)) - width, Dot(across, rect.At(Anchor::BottomRight)) + width, t);
  // A narrow band on a wide one gives the light a bright core.
  for (const float half : {width, width * 0.45f}) {
    painter.keeps = {{across, centre + half}, {-across, half - centre}};
    image->DrawSilhouette(painter, color);
  }
}

}  // namespace engine
