// A floating stick: it appears wherever its node's area is pressed, and returns to its resting place on release.
#pragma once

#include "engine/input/touchable.h"

namespace engine {

class Joystick : public Touchable {
 public:
  // `base` is a child of this node and `knob` a child of the base; the knob travels up to `reach`.
  Joystick(Node& base, Node& knob, float reach) : base_(base), knob_(knob), reach_(reach), rest_(base.position) {}

  bool IsDragging() const { return isDragging_; }
  // Up to length 1.
  Vec2 Direction() const { return knob_.position / reach_; }
  // Lets go although the finger is still down; steering again takes a new press.
  void Release();

 private:
  void OnPress(Vec2 point) override;
  void OnRelease() override { Release(); }
  bool WantsDrag(Vec2) const override { return true; }
  void OnDrag(Vec2 point, Vec2 delta) override;
  void OnHidden() override { Release(); }

  Node& base_;
  Node& knob_;
  float reach_;
  Vec2 rest_;
  bool isHeld_ = false, isDragging_ = false;
};

}  // namespace engine
