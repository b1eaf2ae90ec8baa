// The speech area: Pellido's box with its animated figure, and the player's box, which has no portrait. Story scenes
// and the tutorials speak through it; callers translate their lines with GetDialog.
#pragma once

#include "story/scenario/ui_scenario_text_box.h"

namespace pellido {

enum class ePellidoEmotion { Idle, Proud, Think, Shock_00, Shock_01, Displeased };

// The figure's animation for an emotion; empty for a value outside the list.
std::string_view PellidoEmotionAnimation(ePellidoEmotion emotion);

class UIScenarioTextBoxes : public Component {
 public:
  static constexpr std::string_view kPellidoIdle = "Pellido_Idle_00";
  static constexpr std::string_view kPellidoName = "Item/Skin_Pellido_T";
  static constexpr int kIdleTrack = 0, kEmotionTrack = 1;

  UIScenarioTextBoxes(Skeleton& pellido, UIScenarioTextBox& pellidoTextBox, UIScenarioTextBox& playerTextBox);

  Skeleton* _Pellido;
  UIScenarioTextBox* _PellidoTextBox;
  UIScenarioTextBox* _PlayerTextBox;

  // The line "Dialog/" + key in the current language, "{0}" filled with the nickname (one space when there is none);
  // in Korean, each paired particle then fits the sound before it.
  static std::string GetDialog(std::string_view key);

  // Pellido says the line: its figure and box show at the call, and the figure acts out the emotion over its idle.
  Routine DoPellidoTextBox(std::string message, ePellidoEmotion emotion);
  // The player says the line under the saved nickname.
  Routine DoPlayerTextBox(std::string message);
};

}  // namespace pellido
