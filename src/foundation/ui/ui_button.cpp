#include "foundation/ui/ui_button.h"

namespace pellido {

void PlayClickFeedback(bool, bool) {}

void UIButton::Initialize() {
  if (_Button) return;
  _Button = node().Get<Button>();
  if (!_Button) _Button = &node().Add<Button>();
  ResetListener();
}

void UIButton::ResetListener() {
  _Button->enabled = true;
  _Button->onClick.Clear();
  AddListener([this] { PlayButtonClick(); });
}

void UIButton::SetListener(Action action) {
  ResetListener();
  AddListener(std::move(action));
}

}  // namespace pellido
