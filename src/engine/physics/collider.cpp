/*
 * Registers a collider with the physics world while it is shown and computes its world shape.
 */
#include "engine/physics/collider.h"

#include "engine/physics/physics_world.h"

namespace engine {

void Collider::OnShown() { Physics().Add(*this); }

void Collider::OnHidden() { Physics().Remove(*this); }

Shape Collider::ShapeUnder(const Affine& transform) const {
  const Vec2 centre = transform.Point(offset);
  if (length <= 2 * radius) return {centre, centre, radius * transform.LargestScale()};
  const float worldRadius = radius * transform.xAxis.Length();
  // Half the length less the cap: unscaled, length 2 and radius 0.5 put the ends 0.5 from the
  // centre.
  const Vec2 half = transform.yAxis.Normalized() * std::max(0.f, length * transform.yAxis.Length() / 2 - worldRadius);
  return {centre - half, centre + half, worldRadius};
}

}  // namespace engine
