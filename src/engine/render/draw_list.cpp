/*
 * Renders a draw list on the CPU. Rasterize takes the calls in order, so later triangles blend
 * over earlier ones, and limits each clip to the frame, which keeps pixel access in bounds.
 * FillTriangle visits the pixels whose centres lie inside, mixes texture and vertex colour there
 * and writes an opaque result.
 */
#include "engine/render/draw_list.h"

namespace engine {
namespace {

Color ToColor(Pixel p) { return Color{float(p.r), float(p.g), float(p.b), float(p.a)} * (1 / 255.f); }

Color Sample(const Bitmap& bitmap, Vec2 uv) {
  // Pixel centres lie at half positions: with a width of 4, a uv.x of 0.5 gives 1.5, halfway
  // between pixels 1 and 2.
  const float x = Clamp(uv.x * float(bitmap.width) - 0.5f, 0.f, float(bitmap.width - 1));
  const float y = Clamp(uv.y * float(bitmap.height) - 0.5f, 0.f, float(bitmap.height - 1));
  const int left = int(x), top = int(y);
  const int right = std::min(left + 1, bitmap.width - 1), bottom = std::min(top + 1, bitmap.height - 1);
  const Pixel a = bitmap.At(left, top), b = bitmap.At(right, top), c = bitmap.At(left, bottom),
              d = bitmap.At(right, bottom);
  // Blending four equal pixels would change nothing, so flat areas skip it.
  if (a == b && a == c && a == d) return ToColor(a);
  return Lerp(Lerp(ToColor(a), ToColor(b), x - float(left)), Lerp(ToColor(c), ToColor(d), x - float(left)),
              y - float(top));
}

// Where an edge crosses a row. Neighbouring triangles get the very same answer, so seams have no gap or overlap.
float CrossingX(Vec2 upper, Vec2 lower, float y) {
  return upper.x + (lower.x - upper.x) * ((y - upper.y) / (lower.y - upper.y));
}

// Finds the first pixel whose centre is at or past the edge: 2.5 gives 2, 2.6 gives 3. Used for
// both start and end, it makes ranges half-open, so a pixel on a shared edge is drawn once.
int FirstPixelFrom(float edge) { return CeilToInt(edge - 0.5f); }

void FillTriangle(Bitmap& target, const Bitmap& texture, const Rect& clip, const Vertex* v) {
  // Maps a position to the weights of the second and third vertex; the first gets the rest.
  const Affine toWeights =
      Affine{v[1].position - v[0].position, v[2].position - v[0].position, v[0].position}.Inverse();
  const Color c0 = ToColor(v[0].color), c1 = ToColor(v[1].color) - c0, c2 = ToColor(v[2].color) - c0;
  Vec2 p[] = {v[0].position, v[1].position, v[2].position};
  std::sort(p, p + 3, [](Vec2 a, Vec2 b) { return a.y < b.y; });

  const int endY = FirstPixelFrom(std::min(p[2].y, clip.max.y));
  for (int y = FirstPixelFrom(std::max(p[0].y, clip.min.y)); y < endY; ++y) {
    const float rowY = float(y) + 0.5f;
    const float longSide = CrossingX(p[0], p[2], rowY);
    // Row centres run from p[0].y up to but not including p[2].y, so the side chosen here has some
    // height and CrossingX does not divide by zero.
    const float shortSide = rowY < p[1].y ? CrossingX(p[0], p[1], rowY) : CrossingX(p[1], p[2], rowY);
    const int endX = FirstPixelFrom(std::min(std::max(longSide, shortSide), clip.max.x));
    for (int x = FirstPixelFrom(std::max(std::min(longSide, shortSide), clip.min.x)); x < endX; ++x) {
      const Vec2 w = toWeights.Point({float(x) + 0.5f, rowY});
      const Vec2 uv = v[0].uv + (v[1].uv - v[0].uv) * w.x + (v[2].uv - v[0].uv) * w.y;
      const Color source = Sample(texture, uv) * (c0 + c1 * w.x + c2 * w.y);
      if (source.a > 0) target.At(x, y) = ToPixel(Lerp(ToColor(target.At(x, y)), source, source.a).WithAlpha(1));
    }
  }
}

}  // namespace

Pixel ToPixel(Color color) {
  const auto byte = [](float value) { return static_cast<uint8_t>(Clamp01(value) * 255 + 0.5f); };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

Bitmap Rasterize(const DrawList& list) {
  Bitmap frame(list.width, list.height, ToPixel(list.background.WithAlpha(1)));
  for (const DrawList::Call& call : list.calls) {
    const Rect clip = call.clip.Intersection({{}, {float(list.width), float(list.height)}});
    for (size_t i = 0; i < call.vertexCount; i += 3) {
      FillTriangle(frame, call.texture->bitmap, clip, &list.vertices[call.firstVertex + i]);
    }
  }
  return frame;
}

}  // namespace engine
