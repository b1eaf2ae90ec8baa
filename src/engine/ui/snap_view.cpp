/*
 * Positions are counted in items: position_ is where the strip is, target_ where it is going, and
 * the layout places each item by its distance from position_. Drags move position_ directly; a
 * release, the wheel or GoTo sets a target, and the tick glides there unless a drag or a spin is
 * in control. Near the target the tick snaps onto it and reports the rest once.
 */
#include "engine/ui/snap_view.h"

#include "engine/time/time.h"

namespace engine {
namespace {

constexpr float kGlideRate = 12;
constexpr float kRestDistance = 0.002f;
// A flick carries on for this long, and a drag of this share of an item is enough to turn to the next.
constexpr float kFlickSeconds = 0.12f;
constexpr float kTurnShare = 0.15f;
constexpr float kPastEnd = 0.35f;

}  // namespace

SnapView::SnapView(float itemPitch, Axis axis)
    : pitch(itemPitch), content_(node().AddChild("Content").Fill()), along_(axis == Axis::Horizontal ? 0 : 1) {
  node().clipsChildren = true;
  SetTicking(true);
}

std::vector<Node*> SnapView::Items() const {
  std::vector<Node*> items = content_.Children();
  std::erase_if(items, [](const Node* item) { return !item->IsShownSelf() || item->ignoresLayout; });
  return items;
}

int SnapView::IndexAt(float position) const {
  // At least 1, so an empty strip never divides by zero. The second modulo handles negatives: with
  // 5 items, -1 becomes 4.
  const int count = std::max(ItemCount(), 1), nearest = RoundToInt(position);
  return wraps ? (nearest % count + count) % count : Clamp(nearest, 0, count - 1);
}

void SnapView::HeadFor(float position) {
  // A wrapping target may lie outside the item range, so that the glide crosses the seam instead
  // of running back over the whole strip.
  target_ = wraps ? std::round(position) : float(IndexAt(position));
  spin_ = 0;
  isSettled_ = false;
}

void SnapView::GoTo(int index) {
  const float count = float(std::max(ItemCount(), 1));
  // The remainder is at most half the count either way. With 5 items, going from 4 to 0 gives a
  // step of 1 and a target of 5, which IndexAt reads as 0.
  HeadFor(wraps ? position_ + std::remainder(float(index) - position_, count) : float(index));
}

void SnapView::JumpTo(int index) {
  HeadFor(float(index));
  position_ = target_;
  OnLayout();
}

void SnapView::Spin(float itemsPerSecond) {
  spin_ = itemsPerSecond;
  isSettled_ = false;
}

void SnapView::OnDragBegin(Vec2) {
  isDragging_ = true;
  velocity_ = 0;
  dragStart_ = lastPosition_ = position_;
}

void SnapView::OnDrag(Vec2, Vec2 delta) {
  position_ += delta[along_] / (pitch * node().WorldScale()[along_]) * (along_ == 0 ? -1.f : 1.f);
  if (!wraps) position_ = Clamp(position_, -kPastEnd, float(ItemCount() - 1) + kPastEnd);
}

void SnapView::OnDragEnd() {
  isDragging_ = false;
  const float start = std::round(dragStart_), moved = position_ + velocity_ * kFlickSeconds - start;
  // A move of 0.2 items turns a whole item, 0.1 falls back to the start, and 1.6 rounds to 2 in
  // HeadFor.
  HeadFor(start + (std::abs(moved) > kTurnShare && std::abs(moved) < 1 ? std::copysign(1.f, moved) : moved));
}

bool SnapView::OnWheel(float notches) {
  // Inside a scrolling page the wheel belongs to the page.
  for (const Node* above = node().parent(); above; above = above->parent()) {
    if (above->clipsChildren) return false;
  }
  HeadFor(target_ - std::copysign(1.f, notches));
  return true;
}

void SnapView::OnShown() {
  // No index is -1, so the next tick with items announces the centred one even if it is unchanged.
  announced_ = -1;
  if (isDragging_) OnDragEnd();
}

void SnapView::OnTick() {
  if (ItemCount() == 0) return;
  const float seconds = Time().unscaledDelta;
  if (isDragging_) {
    if (seconds > 0) velocity_ = Lerp(velocity_, (position_ - lastPosition_) / seconds, 0.4f);
    lastPosition_ = position_;
  } else if (spin_ != 0) {
    // The target moves along, so SelectedIndex and a wheel turn start from where the strip is now.
    position_ = target_ = Repeat(position_ + spin_ * seconds, float(ItemCount()));
  } else {
    // The exponential is the share of the distance that remains, about 82% after a sixtieth of a
    // second, whatever the frame rate.
    position_ = Lerp(target_, position_, std::exp(-kGlideRate * seconds));
  }

  const bool arrives = !isSettled_ && !isDragging_ && spin_ == 0 && std::abs(target_ - position_) < kRestDistance;
  if (arrives) {
    position_ = target_;
    isSettled_ = true;
  }
  if (const int centred = CentredIndex(); std::exchange(announced_, centred) != centred) onCentred.Emit(centred);
  if (arrives) onSettled.Emit(CentredIndex());
}

void SnapView::OnLayout() {
  const std::vector<Node*> items = Items();
  for (size_t i = 0; i < items.size(); ++i) {
    // When wrapping, each item takes the nearer side: with 5 items and position 0, item 4 sits at
    // -1, just before item 0.
    const float away = wraps ? std::remainder(float(i) - position_, float(items.size())) : float(i) - position_;
    items[i]->position[along_] = away * pitch * (along_ == 0 ? 1.f : -1.f);
    if (sideScale != 1) items[i]->Scaled(Lerp(1.f, sideScale, Clamp01(std::abs(away))));
  }
}

}  // namespace engine
