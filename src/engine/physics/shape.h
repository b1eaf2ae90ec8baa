// The geometry behind collisions. Every shape is a segment with a radius: a circle's two ends coincide.
#pragma once

#include "engine/core/math.h"

namespace engine {

struct Shape {
  Vec2 a, b;
  float radius = 0;

  bool IsCircle() const { return a == b; }
  Rect Bounds() const { return Rect{a, a}.Including(b).Grown(radius); }
};

// The shortest vector from the first shape's segment to the second's; zero where they cross.
Vec2 SegmentGap(const Shape& from, const Shape& to);

inline Vec2 Gap(const Shape& from, const Shape& to) {
  return from.IsCircle() && to.IsCircle() ? to.a - from.a : SegmentGap(from, to);
}

inline bool Overlap(const Shape& first, const Shape& second) {
  const float reach = first.radius + second.radius;
  return Gap(first, second).LengthSquared() <= reach * reach;
}

bool Overlap(const Shape& shape, const Rect& box);

}  // namespace engine
