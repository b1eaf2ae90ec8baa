// The view of the world, centred on its node. The camera shown last is the one in use.
#pragma once

#include "engine/scene/node.h"

namespace engine {

class Camera : public Component {
 public:
  float zoom = 5;  // half the view's height, in world units
  Color background = kBlack;

  static Camera* Main();

  Vec2 WorldToCanvas(Vec2 world) const { return WorldToCanvasTransform().Point(world); }
  Vec2 CanvasToWorld(Vec2 canvas) const { return WorldToCanvasTransform().Inverse().Point(canvas); }
  Affine WorldToCanvasTransform() const;

 private:
  void OnShown() override;
  void OnHidden() override;
};

}  // namespace engine
