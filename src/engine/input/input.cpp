/*
 * Turns queued input events into calls on touch controls and the focused text field. Dispatch
 * resets the one-frame flags and passes each event to its On overload. A press records the node
 * and control under the pointer, later moves may hand the touch to a drag, and a release ends both
 * before it clicks. Controls are held by handles and tested again after callbacks, which may have
 * removed them.
 */
#include "engine/input/input.h"

#include "engine/core/app_state.h"
#include "engine/core/errors.h"
#include "engine/scene/scene_walk.h"
#include "engine/time/time.h"
#include "engine/ui/text_field.h"

namespace engine {
namespace {

constexpr float kDragThreshold = 20;

template <class Accepts>
Touchable* FirstUpwards(Node* from, Accepts accepts) {
  for (Node* node = from; node; node = node->parent()) {
    Touchable* control = node->Get<Touchable>();
    if (control && control->Reacts() && accepts(*control)) return control;
  }
  return nullptr;
}

}  // namespace

InputState& Input() { return AppState<InputState>(); }

Touchable* InputState::HitTest(Vec2 point) {
  const std::vector<Placed> all = SceneWalk::Touchables();
  for (auto placed = all.rbegin(); placed != all.rend(); ++placed) {
    auto* control = static_cast<Touchable*>(placed->component);
    // A transform squashed to zero area has no inverse to bring the point into local space.
    const bool hasArea = Cross(placed->transform.xAxis, placed->transform.yAxis) != 0;
    if (!control->enabled || !placed->onCanvas || !hasArea || !placed->clip.Contains(point)) continue;
    if (control->Covers(placed->transform.Inverse().Point(point))) return control;
  }
  return nullptr;
}

float InputState::HeldSeconds() const {
  return static_cast<float>((isDown_ ? Time().unscaledNow : releasedAt_) - pressedAt_);
}

void InputState::Dispatch() {
  wasPressed_ = wasReleased_ = wasBackPressed_ = false;
  // The queue is emptied first, so an event sent by a callback waits for the next Dispatch.
  for (const InputEvent& event : std::exchange(queue_, {})) {
    Guarded([&] { std::visit([this](const auto& each) { On(each); }, event); });
  }
}

void InputState::On(PointerPressed event) {
  // Ends a touch that never got its release, so its control still hears OnRelease or OnDragEnd.
  On(PointerCancelled{});
  pointer_ = pressPoint_ = event.point;
  isDown_ = wasPressed_ = true;
  pressedAt_ = Time().unscaledNow;
  Touchable* hit = HitTest(pointer_);
  if (focusedField && focusedField.Get() != hit) focusedField->Blur();
  if (!hit) return;
  // Remembered even when the control does not react, so that an ancestor can still take a drag
  // that starts on it.
  touched_ = hit->node();
  if (!hit->Reacts()) return;
  pressed_ = hit;
  hit->OnPress(pointer_);
}

void InputState::On(PointerMoved event) {
  const Vec2 delta = event.point - std::exchange(pointer_, event.point);
  if (dragged_) {
    // The distance is taken from the press point: from (100, 100) to (112, 116) is exactly 20,
    // which is enough.
    if (dragged_->Reacts()) dragged_->OnDrag(pointer_, delta);
  } else if (touched_ && Distance(pointer_, pressPoint_) >= kDragThreshold) {
    OfferDrag();
  }
}

void InputState::OfferDrag() {
  const Vec2 moved = pointer_ - pressPoint_;
  dragged_ = FirstUpwards(touched_.Get(), [moved](const Touchable& control) { return control.WantsDrag(moved); });
  // With no taker touched_ stays set, and the next move past the threshold asks again.
  if (!dragged_) return;
  touched_ = {};
  if (pressed_ != dragged_) ReleasePressed();
  if (dragged_) dragged_->OnDragBegin(pressPoint_);
  if (dragged_) dragged_->OnDrag(pointer_, moved);
}

void InputState::On(PointerReleased event) {
  if (!isDown_) return;
  // The final position counts as a move, so it can still start a drag, which rules out the click.
  if (event.point != pointer_) On(PointerMoved{event.point});
  wasReleased_ = true;
  releasedAt_ = Time().unscaledNow;
  const Handle<Touchable> clicked = !dragged_ && pressed_.Get() == HitTest(pointer_) ? pressed_ : Handle<Touchable>();
  On(PointerCancelled{});
  if (clicked && clicked->Reacts()) clicked->OnClick();
}

void InputState::On(PointerCancelled) {
  isDown_ = false;
  touched_ = {};
  ReleasePressed();
  if (const auto dragged = std::exchange(dragged_, {})) dragged->OnDragEnd();
}

void InputState::ReleasePressed() {
  if (const auto pressed = std::exchange(pressed_, {})) pressed->OnRelease();
}

void InputState::On(WheelTurned event) {
  Touchable* hit = isDown_ ? nullptr : HitTest(pointer_);
  // OnWheel itself is the test, so the walk up stops at the first control that uses the wheel.
  if (hit) FirstUpwards(&hit->node(), [&](Touchable& control) { return control.OnWheel(event.notches); });
}

void InputState::On(const TextTyped& event) {
  if (focusedField) focusedField->Insert(event.text);
}

void InputState::On(const TextComposed& event) {
  if (focusedField) focusedField->Compose(event.text);
}

void InputState::On(Key key) {
  if (key == Key::Back) wasBackPressed_ = true;
  if (!focusedField) return;
  if (key == Key::Backspace) focusedField->EraseLast();
  if (key == Key::Enter) focusedField->Submit();
}

}  // namespace engine
