/*
 * Plays the click feedback and connects it to the button ahead of whatever action is set.
 */
#include "foundation/ui/ui_button.h"

#include "foundation/save/game_data_manager.h"
#include "foundation/sound/sound_manager.h"

namespace pellido {

void PlayClickFeedback(bool sound, bool haptic) {
  if (sound) {
    if (SoundManager* sounds = SoundManager::FindInstance()) sounds->Play("button_click");
  }
  if (haptic) GameDataManager::Haptic(services::HapticPreset::MediumImpact);
}

void UIButton::Initialize() {
  // ResetListener calls back into this method; with _Button already set, the second call returns
  // here instead of looping.
  if (_Button) return;
  _Button = node().Get<Button>();
  if (!_Button) _Button = &node().Add<Button>();
  ResetListener();
}

void UIButton::ResetListener() {
  Initialize();
  _Button->enabled = true;
  _Button->onClick.Clear();
  AddListener([this] { PlayButtonClick(); });
}

void UIButton::SetListener(Action action) {
  ResetListener();
  AddListener(std::move(action));
}

}  // namespace pellido
