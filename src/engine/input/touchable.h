// The base of everything that takes touches, over its node's rectangle. Pictures and texts never do.
// A plain Touchable is a blocker: it swallows whatever lands on it.
#pragma once

#include "engine/scene/node.h"

namespace engine {

class Touchable : public Component {
 public:
  Touchable() : Component(Role::Touchable) {}

  // Off, it still swallows touches but does not react.
  bool interactable = true;
  // Off, touches pass through.
  bool enabled = true;
  // Grows the touch area on every side.
  float touchPadding = 0;

  bool Reacts() const { return enabled && interactable && node().IsShown() && node().IsInteractable(); }
  virtual bool Covers(Vec2 local) const { return node().LocalRect().Grown(touchPadding).Contains(local); }

 protected:
  friend class InputState;

  // Points are in canvas coordinates. Every press is followed by a release, wherever the pointer ends up.
  virtual void OnPress(Vec2 /*point*/) {}
  virtual void OnRelease() {}
  // After the release, if it was on this control and nothing took the drag.
  virtual void OnClick() {}

  // A drag goes to the pressed control or its nearest ancestor that wants one in this direction.
  virtual bool WantsDrag(Vec2 /*direction*/) const { return false; }
  virtual void OnDragBegin(Vec2 /*point*/) {}
  virtual void OnDrag(Vec2 /*point*/, Vec2 /*delta*/) {}
  virtual void OnDragEnd() {}

  // False passes the wheel on to an ancestor.
  virtual bool OnWheel(float /*notches*/) { return false; }
};

using Blocker = Touchable;

}  // namespace engine
