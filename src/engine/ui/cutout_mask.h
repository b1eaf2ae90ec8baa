// A cover over its node's rectangle with a hole in it. Touches pass through the hole only.
#pragma once

#include "engine/input/touchable.h"
#include "engine/render/sprite_renderer.h"

namespace engine {

// `sprite` is the hole's shape, sliced if it has borders; without one the hole is a plain rectangle.
class CutoutMask : public SpriteGraphic {
 public:
  explicit CutoutMask(Color cover);

  // The hole follows this node's rectangle while it is shown.
  Handle<Node> hole;
  float borderScale = 1;

  void Draw(Painter& painter) const override;
  // In this node's space.
  std::optional<Rect> HoleRect() const;
};

}  // namespace engine
