/*
 * Works out how far apart two segments are, and whether a rounded segment meets a box by testing
 * it against the box's four edges.
 */
#include "engine/physics/shape.h"

namespace engine {
namespace {

// A circle returns early because its zero length would make the division 0/0.
Vec2 NearestOn(const Shape& segment, Vec2 point) {
  if (segment.IsCircle()) return segment.a;
  const Vec2 along = segment.b - segment.a;
  return segment.a + along * Clamp01(Dot(point - segment.a, along) / along.LengthSquared());
}

bool Straddles(const Shape& line, const Shape& ends) {
  const Vec2 along = line.b - line.a;
  return Cross(along, ends.a - line.a) * Cross(along, ends.b - line.a) < 0;
}

}  // namespace

Vec2 SegmentGap(const Shape& from, const Shape& to) {
  if (from.IsCircle()) return NearestOn(to, from.a) - from.a;
  if (to.IsCircle()) return to.a - NearestOn(from, to.a);
  // An end that only touches the other line gives a product of zero, not a crossing; the end
  // distances below then find the zero gap.
  if (Straddles(from, to) && Straddles(to, from)) return {};
  return std::min({NearestOn(to, from.a) - from.a, NearestOn(to, from.b) - from.b, to.a - NearestOn(from, to.a),
                   to.b - NearestOn(from, to.b)},
                  [](Vec2 x, Vec2 y) { return x.LengthSquared() < y.LengthSquared(); });
}

bool Overlap(const Shape& shape, const Rect& box) {
  if (!shape.Bounds().Overlaps(box)) return false;
  if (box.Contains(shape.a)) return true;
  const Vec2 corners[] = {box.min, box.At({1, 0}), box.max, box.At({0, 1})};
  for (int i = 0; i < 4; ++i) {
    if (Overlap(shape, Shape{corners[i], corners[(i + 1) % 4]})) return true;
  }
  return false;
}

}  // namespace engine
