// A clipped window onto a longer content node, moved by dragging, flicking and the wheel.
// The content hangs from the top (or left) edge and spans the other axis; give it a layout that fits its length.
#pragma once

#include "engine/input/touchable.h"
#include "engine/tween/tween.h"
#include "engine/ui/layout.h"

namespace engine {

// Off (`interactable`), the view stands still while the controls in it still work.
class ScrollView : public Touchable {
 public:
  explicit ScrollView(Axis axis = Axis::Vertical);

  Node& content() const { return content_; }

  // How far the content has moved from its start, from 0 to MaxOffset.
  float Offset() const { return content_.position[along_] * sign_; }
  float MaxOffset() const { return std::max(0.f, (content_.Size() - node().Size())[along_]); }
  // The offset that puts a descendant's leading edge at the start of the view.
  float OffsetOf(const Node& item) const;
  void SetOffset(float offset);
  Tween ScrollTo(float offset, float seconds);
  bool IsDragging() const { return isDragging_; }

 private:
  bool WantsDrag(Vec2 direction) const override {
    return std::abs(direction[along_]) >= std::abs(direction[1 - along_]);
  }
  void OnPress(Vec2) override { velocity_ = 0; }
  void OnDragBegin(Vec2 point) override;
  void OnDrag(Vec2 point, Vec2 delta) override;
  void OnDragEnd() override { isDragging_ = false; }
  bool OnWheel(float notches) override;
  void OnHidden() override;
  void OnTick() override;
  void Place(float offset) { content_.position[along_] = offset * sign_; }
  float Overshoot() const { return Offset() - Clamp(Offset(), 0.f, MaxOffset()); }

  Node& content_;
  int along_;
  float sign_;
  float velocity_ = 0;
  float lastOffset_ = 0;
  bool isDragging_ = false;
};

}  // namespace engine
