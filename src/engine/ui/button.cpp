/*
 * Turns touch callbacks into signals and shifts and scales the face while pressed; a Toggle
 * changes its state before the click signal goes out.
 */
#include "engine/ui/button.h"

namespace engine {

void Button::OnPress(Vec2) {
  SetPressed(true);
  onPress.Emit();
}

void Button::OnRelease() {
  SetPressed(false);
  onRelease.Emit();
}

void Button::SetPressed(bool pressed) {
  if (std::exchange(isPressed_, pressed) == pressed || !face) return;
  face->position += pressed ? pressedOffset : -pressedOffset;
  if (pressedScale == 1) return;
  // Taken at the press, so that release restores whatever scale the face had then.
  if (pressed) restingScale_ = face->scale;
  face->scale = restingScale_ * (pressed ? pressedScale : 1);
}

void Toggle::SetOn(bool isOn) {
  if (std::exchange(isOn_, isOn) != isOn) onChanged.Emit(isOn);
}

void Toggle::OnClick() {
  SetOn(!isOn_);
  Button::OnClick();
}

}  // namespace engine
