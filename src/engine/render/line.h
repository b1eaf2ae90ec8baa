// Ribbons: a Line through given points, and a Trail that a moving node leaves behind.
// The sprite, if any, is stretched along the ribbon from its bottom edge to its top.
#pragma once

#include "engine/render/sprite_renderer.h"

namespace engine {

class Line : public SpriteGraphic {
 public:
  std::vector<Vec2> points;
  bool inWorldSpace = false;
  float startWidth = 0.1f, endWidth = 0.1f;
  Color startColor, endColor;  // multiplied by `color`

  void Draw(Painter& painter) const override;
};

// Starts at the node and ends `seconds` behind it. Showing the node clears it.
class Trail : public Line {
 public:
  Trail(float lifeSeconds, float width, Color tint);

  float seconds;

  void Clear();

 private:
  void OnShown() override { Clear(); }
  void OnTick() override;

  std::vector<double> times_;
};

}  // namespace engine
