// A value from 0 to 1 shown as a filled share of a horizontal track. With `enabled` off it is a progress bar.
#pragma once

#include "engine/input/touchable.h"
#include "engine/tween/tween.h"

namespace engine {

class Slider : public Touchable {
 public:
  // `fill` stretches from its parent's left edge to the value and is hidden at 0; `handle` is anchored at the value.
  explicit Slider(Node& fill, Node* handle = nullptr);

  Signal<float> onChanged;
  Signal<> onPress;

  float value() const { return value_; }
  // Clamps, and notifies only of a change.
  void SetValue(float value);

 private:
  void OnPress(Vec2 point) override;
  bool WantsDrag(Vec2) const override { return true; }
  void OnDrag(Vec2 point, Vec2 delta) override;
  void ShowValue();

  Node& fill_;
  Node* handle_;
  float value_ = 0;
};

Tween SlideTo(Slider& slider, float value, float seconds);

}  // namespace engine
