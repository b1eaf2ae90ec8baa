// Rewinds the ScrollView on its node each time it is shown, and holds it still while its screen fades in.
#pragma once

#include "foundation/engine.h"

namespace pellido {

class UIScrollView : public Component {
 public:
  UIScrollView() : view_(*node().Get<ScrollView>()) {}

  // These three apply to the next showing only.
  Vec2 _ResetPosition;
  Action _OnScrollLockStart, _OnScrollLockEnd;

  ScrollView& view() const { return view_; }
  void SetScrollEnable(bool isAble) { view_.interactable = isAble; }
  void ScrollResetPosition();

 private:
  void OnShown() override { Start(LockWhileFadingIn()); }
  Routine LockWhileFadingIn();

  ScrollView& view_;
};

}  // namespace pellido
