/*
 * Turns sprites and polygons into coloured triangles in the draw list. Sprite calls get their
 * picture from RegionOf, which rasterises it on the first request and finds it in the atlas
 * afterwards. The shapes go through DrawPolygon, which cuts them by keeps in local coordinates, to
 * Emit, which applies transform and alpha. This state is read at each call, so it must be set
 * beforehand.
 */
#include "engine/render/painter.h"

#include "engine/core/errors.h"

namespace engine {
namespace {

constexpr float kLargestSide = 2048;
constexpr float kSmallestSide = 16;

Bitmap RasterizeSprite(const Sprite& sprite, float pixelsPerUnit, SpriteLook look) {
  auto bitmap =
      Bitmap::FromSvg(sprite.svg, CeilToInt(sprite.size.x * pixelsPerUnit), CeilToInt(sprite.size.y * pixelsPerUnit));
  if (!bitmap) throw FatalError("The picture " + sprite.key + " cannot be read");
  if (look == SpriteLook::Normal) return std::move(*bitmap);
  for (Pixel& p : bitmap->pixels) {
    // The weights add up to 256, so white stays 255 after the shift.
    const auto value = static_cast<uint8_t>(look == SpriteLook::Grey ? (p.r * 77 + p.g * 150 + p.b * 29) >> 8 : 255);
    p = {value, value, value, static_cast<uint8_t>(look == SpriteLook::Inverse ? 255 - p.a : p.a)};
  }
  return std::move(*bitmap);
}

// Walks the edges of a convex polygon, keeping corners within the plane and adding a point where
// an edge crosses it. Fraction and colour are mixed like the position, so the picture does not
// shift.
std::vector<PaintPoint> Cut(std::span<const PaintPoint> polygon, HalfPlane plane) {
  std::vector<PaintPoint> kept;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const PaintPoint &a = polygon[i], &b = polygon[(i + 1) % polygon.size()];
    const float pastA = Dot(plane.normal, a.position) - plane.limit,
                pastB = Dot(plane.normal, b.position) - plane.limit;
    if (pastA <= 0) kept.push_back(a);
    if ((pastA <= 0) == (pastB <= 0)) continue;
    // With pastA at -1 and pastB at 3, t is 0.25. The two lie on different sides, so the divisor
    // is not zero.
    const float t = pastA / (pastA - pastB);
    kept.push_back({Lerp(a.position, b.position, t), Lerp(a.fraction, b.fraction, t), Lerp(a.color, b.color, t)});
  }
  return kept;
}

}  // namespace

// Resolutions come in powers of two, so a picture is never magnified and never shrunk by more than half.
const AtlasRegion& Painter::RegionOf(const Sprite& sprite, float unitsPerSpriteUnit, SpriteLook look) {
  const float side = std::max(sprite.size.x, sprite.size.y);
  // The square asks for scale 1 whatever its size, so it takes one atlas entry per look.
  const float wanted = sprite.key == Shapes::Square ? 1 : unitsPerSpriteUnit * transform.LargestScale();
  // For a side of 1 and a wanted scale of 100, log2(95) rounds up to level 7, or 128 pixels per
  // unit. The factor lets a scale slightly above a power of two stay on that level, and the second
  // term keeps the longer side at 16 pixels or more.
  int level = CeilToInt(std::log2(std::max(wanted * 0.95f, kSmallestSide / side)));
  while (std::ldexp(side, level) > kLargestSide) --level;
  // Levels can be negative, hence the 64. The low two bits hold the look, so level 7 in grey gives
  // 286. The sprite is known by its address, which must stay the same for the entry to be found.
  const Atlas::Key key{&sprite, static_cast<uint64_t>(level + 64) << 2 | static_cast<uint64_t>(look)};
  if (const AtlasRegion* region = atlas_.Find(key)) return *region;
  return atlas_.Add(key, RasterizeSprite(sprite, std::ldexp(1.f, level), look));
}

void Painter::DrawSprite(const Sprite& sprite, const Rect& place, Color color, SpriteLook look) {
  if (color.a <= 0 || !IsVisible(place)) return;
  const float scale = std::max(std::abs(place.Size().x) / sprite.size.x, std::abs(place.Size().y) / sprite.size.y);
  DrawQuad(RegionOf(sprite, scale, look), place, color);
}

void Painter::DrawFlashed(const Sprite& sprite, const Rect& place, Color color, float flash) {
  DrawSprite(sprite, place, color);
  if (flash > 0) DrawSprite(sprite, place, kWhite.WithAlpha(flash * color.a), SpriteLook::Silhouette);
}

void Painter::DrawSliced(const Sprite& sprite, const Rect& place, float borderScale, Color color, SpriteLook look) {
  const Vec2 size = place.Size();
  if (size.x <= 0 || size.y <= 0 || color.a <= 0 || !IsVisible(place)) return;
  const Vec2 low{sprite.slice.left, sprite.slice.bottom}, high{sprite.slice.right, sprite.slice.top};
  // Borders that do not fit shrink together, which keeps corners round.
  for (int axis : {0, 1}) {
    // Borders of 10 and 10 on a side of 10 allow a scale of 0.5 at most. An axis without borders
    // sets no limit and would divide by zero.
    if (low[axis] + high[axis] > 0) borderScale = std::min(borderScale, size[axis] / (low[axis] + high[axis]));
  }
  const AtlasRegion& region = RegionOf(sprite, borderScale, look);
  const Vec2 perUnit{1 / sprite.size.x, 1 / sprite.size.y};
  const Vec2 stops[] = {place.min, place.min + low * borderScale, place.max - high * borderScale, place.max};
  const Vec2 parts[] = {{0, 0}, low * perUnit, Vec2{1, 1} - high * perUnit, {1, 1}};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const Rect piece{{stops[column].x, stops[row].y}, {stops[column + 1].x, stops[row + 1].y}};
      if (piece.Size().x <= 0 || piece.Size().y <= 0) continue;
      DrawQuad(region, piece, color, {{parts[column].x, parts[row].y}, {parts[column + 1].x, parts[row + 1].y}});
    }
  }
}

void Painter::DrawTiled(const Sprite& sprite, const Rect& place, Vec2 tileSize, Vec2 offset, Color color,
                        SpriteLook look) {
  if (tileSize.x <= 0 || tileSize.y <= 0 || color.a <= 0) return;
  const Rect visible = place.Intersection(transform.Inverse().Bounds(clip));
  const AtlasRegion& region = RegionOf(sprite, tileSize.x / sprite.size.x, look);
  const Vec2 origin = place.min + offset, perUnit{1 / tileSize.x, 1 / tileSize.y};
  const Vec2 first = (visible.min - origin) * perUnit, last = (visible.max - origin) * perUnit;
  // Rounding down brings in the tile that the visible edge cuts: a first.y of -0.3 starts at -1.
  for (float y = std::floor(first.y); y < last.y; ++y) {
    for (float x = std::floor(first.x); x < last.x; ++x) {
      const Rect tile{origin + tileSize * Vec2{x, y}, origin + tileSize * Vec2{x + 1, y + 1}};
      // A tile at the rim of place is cut, and its part of the picture shrinks with it, so the
      // pattern keeps its scale.
      const Rect piece = tile.Intersection(place);
      DrawQuad(region, piece, color, {(piece.min - tile.min) * perUnit, (piece.max - tile.min) * perUnit});
    }
  }
}

void Painter::DrawRect(const Rect& place, Color color) { DrawSprite(*GetSprite(Shapes::Square), place, color); }

void Painter::DrawQuad(const AtlasRegion& region, const Rect& place, Color color, const Rect& part) {
  const PaintPoint corners[] = {{place.min, part.min, color},
                                {{place.max.x, place.min.y}, {part.max.x, part.min.y}, color},
                                {place.max, part.max, color},
                                {{place.min.x, place.max.y}, {part.min.x, part.max.y}, color}};
  DrawPolygon(region, corners);
}

void Painter::DrawPolygon(const AtlasRegion& region, std::span<const PaintPoint> points) {
  if (!region.texture) return;
  if (keeps.empty()) return Emit(region, points);
  std::vector<PaintPoint> kept(points.begin(), points.end());
  for (const HalfPlane plane : keeps) kept = Cut(kept, plane);
  Emit(region, kept);
}

void Painter::Emit(const AtlasRegion& region, std::span<const PaintPoint> points) {
  if (points.size() < 3) return;
  // A call covers one run of vertices with one texture and clip, so the order of drawing decides
  // how many calls there are.
  if (list_.calls.empty() || list_.calls.back().texture != region.texture || list_.calls.back().clip != clip) {
    list_.calls.push_back({region.texture, clip, list_.vertices.size(), 0});
  }
  const auto vertex = [&](const PaintPoint& p) {
    return Vertex{transform.Point(p.position), ToPixel(p.color.WithAlpha(p.color.a * alpha)), region.UvAt(p.fraction)};
  };
  // Triangles fan out from the first point, which is why polygons must be convex: five points give
  // three triangles, nine vertices.
  const Vertex hub = vertex(points[0]);
  Vertex previous = vertex(points[1]);
  for (const PaintPoint& point : points.subspan(2)) {
    const Vertex next = vertex(point);
    list_.vertices.insert(list_.vertices.end(), {hub, std::exchange(previous, next), next});
    list_.calls.back().vertexCount += 3;
  }
}

}  // namespace engine
