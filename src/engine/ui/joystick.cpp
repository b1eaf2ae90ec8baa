/*
 * Moves the base to the pressed point and the knob after the finger; Release undoes both, and
 * further drags are ignored until the next press.
 */
#include "engine/ui/joystick.h"

namespace engine {

void Joystick::Release() {
  isHeld_ = isDragging_ = false;
  base_.position = rest_;
  knob_.position = {};
}

void Joystick::OnPress(Vec2 point) {
  isHeld_ = true;
  base_.SetWorldPosition(point);
}

void Joystick::OnDrag(Vec2 point, Vec2) {
  if (!isHeld_) return;
  isDragging_ = true;
  const Vec2 pull = base_.ToLocal(point);
  knob_.position = pull.Length() > reach_ ? pull.Normalized() * reach_ : pull;
}

}  // namespace engine
