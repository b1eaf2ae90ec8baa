/*
 * Draws a cover with a gap in it and blocks touches outside that gap; both take it from HoleRect,
 * so they stay together when the hole's node moves.
 */
#include "engine/ui/cutout_mask.h"

#include "engine/render/painter.h"

namespace engine {
namespace {

class BlockerWithHole : public Touchable {
 public:
  explicit BlockerWithHole(const CutoutMask& mask) : mask_(mask) {}

  bool Covers(Vec2 local) const override {
    const std::optional<Rect> hole = mask_.HoleRect();
    return mask_.enabled && Touchable::Covers(local) && !(hole && hole->Contains(local));
  }

 private:
  const CutoutMask& mask_;
};

}  // namespace

CutoutMask::CutoutMask(Color cover) {
  color = cover;
  node().Add<BlockerWithHole>(*this);
}

// Empty when there is no shown hole; the cover is then drawn whole and blocks everywhere.
std::optional<Rect> CutoutMask::HoleRect() const {
  if (!hole || !hole->IsShown()) return std::nullopt;
  return node().WorldTransform().Inverse().Bounds(hole->WorldRect());
}

void CutoutMask::Draw(Painter& painter) const {
  const Rect all = node().LocalRect();
  const std::optional<Rect> gap = HoleRect();
  if (!gap) return painter.DrawRect(all, color);
  // Widened to take in a hole that sticks out, so that no strip gets a negative size: a cover over
  // x 0..100 with a gap from -10 starts at -10, and its left strip has no width.
  const Rect outer = all.Including(gap->min).Including(gap->max);
  painter.DrawRect({outer.min, {outer.max.x, gap->min.y}}, color);
  painter.DrawRect({{outer.min.x, gap->max.y}, outer.max}, color);
  painter.DrawRect({{outer.min.x, gap->min.y}, {gap->min.x, gap->max.y}}, color);
  painter.DrawRect({{gap->max.x, gap->min.y}, {outer.max.x, gap->max.y}}, color);
  if (!sprite) return;
  if (sprite->IsSliced()) return painter.DrawSliced(*sprite, *gap, borderScale, color, SpriteLook::Inverse);
  painter.DrawSprite(*sprite, *gap, color, SpriteLook::Inverse);
}

}  // namespace engine
