// The base of everything that is drawn. Drawing never changes the game, so a frame plays the same drawn or not.
#pragma once

#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace engine {

class Painter;

class Graphic : public Component {
 public:
  Color color;
  bool enabled = true;  // off draws nothing, while the node and its children stay shown

  virtual void Draw(Painter& painter) const = 0;

 protected:
  Graphic() : Component(Role::Graphic) {}
};

inline Tween TintTo(Graphic& graphic, Color color, float seconds) {
  return TweenField(graphic, graphic.color, color, seconds);
}
inline Tween FadeTo(Graphic& graphic, float alpha, float seconds) {
  return TweenField(graphic, graphic.color.a, alpha, seconds);
}

}  // namespace engine
