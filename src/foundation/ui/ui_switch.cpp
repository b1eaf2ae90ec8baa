/*
 * Connects click feedback, then the knob and track tweens, then the owner's listeners to one
 * toggle signal.
 */
#include "foundation/ui/ui_switch.h"

#include "foundation/ui/ui_button.h"

namespace pellido {
namespace {

constexpr float kSlideSeconds = 0.2f;

}  // namespace

void UISwitch::Initialize() {
  // A second run must stop here: taken while the switch is off, the on colour would be saved as
  // black.
  if (_Toggle) return;
  _Toggle = &node().Add<Toggle>(true);
  _backImage = node().Get<Image>();
  _greenColor = _backImage->color;
  ResetListener();
}

void UISwitch::PlayButtonClick(bool) const { PlayClickFeedback(); }

void UISwitch::OnStateChanged(bool isOn) {
  KillTweens(_Handle);
  KillTweens(*_backImage);
  MoveXTo(_Handle, isOn ? kKnobTravel : -kKnobTravel, kSlideSeconds).Unscaled();
  TintTo(*_backImage, isOn ? _greenColor : kBlack, kSlideSeconds).Unscaled();
}

void UISwitch::ResetListener() {
  _Toggle->enabled = true;
  _Toggle->onChanged.Clear();
  AddListener([this](bool isOn) { PlayButtonClick(isOn); });
  AddListener([this](bool isOn) { OnStateChanged(isOn); });
}

// Replaces the owner's listeners; the click and the tweens are connected again first.
void UISwitch::SetListener(std::function<void(bool)> action) {
  ResetListener();
  AddListener(std::move(action));
}

}  // namespace pellido
