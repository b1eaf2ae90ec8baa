// Lists what is visible or touchable, bottom first, with everything it inherits from its ancestors worked out.
// Drawing and hit-testing share it, so what is on top is also what a finger reaches.
#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace engine {

struct Placed {
  Component* component = nullptr;
  Affine transform;
  Rect clip = kCanvasRect;  // in canvas coordinates
  float alpha = 1;
  int order = 0;
  bool onCanvas = false;
};

class SceneWalk {
 public:
  static std::vector<Placed> Graphics() { return Collect(Component::Role::Graphic); }
  static std::vector<Placed> Touchables() { return Collect(Component::Role::Touchable); }

 private:
  static std::vector<Placed> Collect(Component::Role role);
  static void Visit(const Node& node, Placed inherited, Component::Role role, std::vector<Placed>& found);
};

}  // namespace engine
