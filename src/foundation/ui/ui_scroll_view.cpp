#include "foundation/ui/ui_scroll_view.h"

#include "foundation/ui/ui_panel.h"

namespace pellido {

void UIScrollView::ScrollResetPosition() {
  view_.content().position = _ResetPosition;
  node().RebuildLayout();
}

Routine UIScrollView::LockWhileFadingIn() {
  co_await NextFrame();  // the screen fills the list in its own show hook
  if (_OnScrollLockStart) _OnScrollLockStart();
  ScrollResetPosition();
  SetScrollEnable(false);
  _ResetPosition = {};

  co_await Seconds(UIPanel::FadeTime);
  SetScrollEnable(true);
  if (_OnScrollLockEnd) _OnScrollLockEnd();
  _OnScrollLockStart = _OnScrollLockEnd = nullptr;
}

}  // namespace pellido
