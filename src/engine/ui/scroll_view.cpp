/*
 * Moves the content along one axis and reads the offset back from its position instead of storing
 * it. Dragging builds a velocity that each tick wears down by friction, and the tick also draws
 * the content back when it is past an end. Setting an offset, by the wheel or a tween too, clamps
 * it and stops a flick.
 */
#include "engine/ui/scroll_view.h"

#include "engine/time/time.h"

namespace engine {
namespace {

// Rates are per second.
constexpr float kFriction = 3.5f;
constexpr float kSpringBack = 14;
constexpr float kOvershootFriction = 30;
constexpr float kDragPastEnd = 0.35f;
constexpr float kRestSpeed = 8;
constexpr float kWheelStep = 160;

}  // namespace

ScrollView::ScrollView(Axis axis)
    : content_(node().AddChild("Content")),
      along_(axis == Axis::Horizontal ? 0 : 1),
      sign_(axis == Axis::Horizontal ? -1 : 1) {
  node().clipsChildren = true;
  content_.pivot = axis == Axis::Horizontal ? Anchor::Left : Anchor::Top;
  content_.anchorMin = axis == Axis::Horizontal ? Anchor::BottomLeft : Anchor::TopLeft;
  content_.anchorMax = axis == Axis::Horizontal ? Anchor::TopLeft : Anchor::TopRight;
  SetTicking(true);
}

float ScrollView::OffsetOf(const Node& item) const {
  const Vec2 corner = content_.ToLocal(item.ToWorld(item.LocalRect().At(Anchor::TopLeft)));
  return -corner[along_] * sign_;
}

void ScrollView::SetOffset(float offset) {
  velocity_ = 0;
  Place(Clamp(offset, 0.f, MaxOffset()));
}

Tween ScrollView::ScrollTo(float offset, float seconds) {
  KillTweens(*this);
  return TweenValue(*this, Offset(), Clamp(offset, 0.f, MaxOffset()), seconds,
                    [this](float value) { SetOffset(value); });
}

void ScrollView::OnDragBegin(Vec2) {
  KillTweens(*this);
  isDragging_ = true;
  velocity_ = 0;
  lastOffset_ = Offset();
}

void ScrollView::OnDrag(Vec2, Vec2 delta) {
  // Past an end the content follows at 0.35 of the pointer: a drag of 100 local units moves it 35.
  Place(Offset() + delta[along_] * sign_ / node().WorldScale()[along_] * (Overshoot() == 0 ? 1 : kDragPastEnd));
}

bool ScrollView::OnWheel(float notches) {
  if (MaxOffset() == 0) return false;
  KillTweens(*this);
  SetOffset(Offset() - notches * kWheelStep);
  return true;
}

void ScrollView::OnHidden() {
  isDragging_ = false;
  velocity_ = 0;
}

void ScrollView::OnTick() {
  const float seconds = Time().unscaledDelta;
  if (isDragging_) {
    // Frames without movement blend in zeros, so holding still before release ends the flick.
    if (seconds > 0) velocity_ = Lerp(velocity_, (Offset() - lastOffset_) / seconds, 0.4f);
    lastOffset_ = Offset();
    return;
  }
  const float overshoot = Overshoot();
  velocity_ *= std::exp(-(overshoot == 0 ? kFriction : kOvershootFriction) * seconds);
  if (std::abs(velocity_) < kRestSpeed || !interactable) velocity_ = 0;
  // Exponential decay never quite reaches the end, so the last half unit goes at once. At 60
  // frames a second each frame takes about 21% of the overshoot.
  const float pull = std::abs(overshoot) < 0.5f ? overshoot : overshoot * (1 - std::exp(-kSpringBack * seconds));
  Place(Offset() + velocity_ * seconds - pull);
}

}  // namespace engine
