/*
 * Builds ribbons from quads between neighbouring points, with width and colour running from start
 * to end. Trail feeds the same drawing: it adds the node's position at the front when it has moved
 * and drops old points from the back. times_ holds one entry per point, so both must change
 * together.
 */
#include "engine/render/line.h"

#include "engine/render/painter.h"
#include "engine/time/time.h"

namespace engine {

void Line::Draw(Painter& painter) const {
  if (points.size() < 2) return;
  if (inWorldSpace) painter.transform = painter.worldToPixels;
  const Sprite& picture = sprite ? *sprite : *GetSprite(Shapes::Square);
  const AtlasRegion& region = painter.RegionOf(picture, std::max(startWidth, endWidth) / picture.size.x);

  PaintPoint lastLeft, lastRight;
  for (size_t i = 0, last = points.size() - 1; i <= last; ++i) {
    const float t = float(i) / float(last);
    // The direction runs from the previous point to the next, so adjoining quads share an edge at
    // bends; the two ends use their single neighbour.
    const Vec2 along = (points[std::min(i + 1, last)] - points[i == 0 ? 0 : i - 1]).Normalized();
    const Vec2 side = Vec2{along.y, -along.x} * (Lerp(startWidth, endWidth, t) / 2);
    const Color tint = Lerp(startColor, endColor, t) * color;
    const PaintPoint left{points[i] - side, {0, t}, tint}, right{points[i] + side, {1, t}, tint};
    const PaintPoint quad[] = {lastLeft, lastRight, right, left};
    if (i > 0) painter.DrawPolygon(region, quad);
    lastLeft = left;
    lastRight = right;
  }
}

Trail::Trail(float lifeSeconds, float width, Color tint) : seconds(lifeSeconds) {
  inWorldSpace = true;
  startWidth = width;
  endWidth = 0;
  endColor.a = 0;
  color = tint;
  SetTicking(true);
}

void Trail::Clear() {
  points.clear();
  times_.clear();
}

void Trail::OnTick() {
  const double now = Time().now;
  while (!times_.empty() && now - times_.back() > seconds) {
    times_.pop_back();
    points.pop_back();
  }
  const Vec2 here = node().WorldPosition();
  // A resting node adds nothing, so its trail shortens as points expire.
  if (!points.empty() && points.front() == here) return;
  points.insert(points.begin(), here);
  times_.insert(times_.begin(), now);
}

}  // namespace engine
