/*
 * Presses and drags map the pointer's x across the fill's parent to a value, and anchors then
 * place the fill and handle by it.
 */
#include "engine/ui/slider.h"

namespace engine {

Slider::Slider(Node& fill, Node* handle) : fill_(fill.Fill()), handle_(handle) { ShowValue(); }

void Slider::SetValue(float value) {
  // A track of zero width can give 0 / 0. NaN never equals the stored value, so it would count as
  // a change each time.
  value = std::isnan(value) ? 0 : Clamp01(value);
  if (std::exchange(value_, value) == value) return;
  ShowValue();
  onChanged.Emit(value);
}

void Slider::ShowValue() {
  fill_.anchorMax.x = value_;
  fill_.SetShown(value_ > 0);
  if (handle_) handle_->anchorMin.x = handle_->anchorMax.x = value_;
}

void Slider::OnPress(Vec2 point) {
  onPress.Emit();
  OnDrag(point, {});
}

void Slider::OnDrag(Vec2 point, Vec2) {
  const Rect track = fill_.parent()->WorldRect();
  SetValue((point.x - track.min.x) / track.Size().x);
}

Tween SlideTo(Slider& slider, float value, float seconds) {
  const auto from = std::make_shared<float>();
  const auto apply = [&slider, from, value](float t) { slider.SetValue(Lerp(*from, value, t)); };
  return Animate(slider, seconds, apply, [&slider, from] { *from = slider.value(); });
}

}  // namespace engine
