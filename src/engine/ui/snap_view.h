// A clipped strip of equally spaced items that comes to rest with one in the centre: a carousel, a pager or a reel.
// Items are the shown children of content(), in order; wrapping moves them but never reorders them.
#pragma once

#include "engine/input/touchable.h"
#include "engine/ui/layout.h"

namespace engine {

class SnapView : public Touchable {
 public:
  // `itemPitch` is the distance between the centres of neighbours.
  explicit SnapView(float itemPitch, Axis axis = Axis::Horizontal);

  float pitch;
  bool wraps = false;
  // Items away from the centre shrink to this.
  float sideScale = 1;

  // The item nearest to the centre changed, or the view was shown.
  Signal<int> onCentred;
  // The strip came to rest.
  Signal<int> onSettled;

  Node& content() const { return content_; }
  int ItemCount() const { return static_cast<int>(Items().size()); }
  int CentredIndex() const { return IndexAt(position_); }
  // Where the strip rests, or is heading.
  int SelectedIndex() const { return IndexAt(target_); }
  bool IsDragging() const { return isDragging_; }
  bool IsMoving() const { return isDragging_ || !isSettled_; }

  // Glides there, the short way round.
  void GoTo(int index);
  void JumpTo(int index);
  // Keeps turning at this many items a second until it is sent somewhere.
  void Spin(float itemsPerSecond);

 private:
  bool WantsDrag(Vec2 direction) const override {
    return std::abs(direction[along_]) >= std::abs(direction[1 - along_]);
  }
  void OnDragBegin(Vec2 point) override;
  void OnDrag(Vec2 point, Vec2 delta) override;
  void OnDragEnd() override;
  bool OnWheel(float notches) override;
  void OnShown() override;
  void OnTick() override;
  void OnLayout() override;
  std::vector<Node*> Items() const;
  int IndexAt(float position) const;
  void HeadFor(float position);

  Node& content_;
  int along_;
  float position_ = 0, target_ = 0;  // in items
  float velocity_ = 0, lastPosition_ = 0, dragStart_ = 0, spin_ = 0;
  int announced_ = -1;
  bool isDragging_ = false, isSettled_ = true;
};

}  // namespace engine
