/*
 * Turns press and release into enter, click, long click and exit actions. A press starts the Hold
 * routine, which fires the long click after half a second; the release decides whether it was a
 * click.
 */
#include "foundation/ui/ui_long_button.h"

namespace pellido {
namespace {

// By value, because an action may replace itself.
void Call(Action action) {
  if (action) action();
}

}  // namespace

UILongButton::UILongButton() {
  Button* button = node().Get<Button>();
  if (!button) button = &node().Add<Button>();
  button->onPress.Connect(*this, [this] { ButtonDown(); });
  button->onRelease.Connect(*this, [this] { ButtonUp(); });
}

void UILongButton::ButtonDown() {
  _IsClick = true;
  _IsLongClick = false;
  hold_.Stop();
  hold_ = Start(Hold());
  Call(OnEnter);
}

void UILongButton::ButtonUp() {
  if (_IsClick && !_IsLongClick) Call(OnClick);
  // A tap released after 0.3 seconds must not be followed by a long click at 0.5.
  hold_.Stop();
  _IsClick = _IsLongClick = false;
  Call(OnExit);
}

Routine UILongButton::Hold() {
  co_await Seconds(LONGCLICK_TIME);
  if (!_IsClick) co_return;
  Call(OnLongClick);
  _IsLongClick = true;
}

void UILongButtonAnimator::ButtonDown() {
  UILongButton::ButtonDown();
  if (_Animator) _Animator->SetTrigger("Pressed");
}

}  // namespace pellido
