// A picture step: the picture fades in over `_Duration` with the sound "next_cut", and a tap during the fade shows it
// whole at once.
#pragma once

#include "story/scenario/ui_scenario_action.h"

namespace pellido {

class UIScenarioCut : public UIScenarioAction {
 public:
  static constexpr float kDefaultDuration = 0.25f;
  static constexpr std::string_view kCutSound = "next_cut";

  // `cut` is the picture's group, this node or one below it. The duration must be longer than the lead-in.
  explicit UIScenarioCut(Node* cut = nullptr, float duration = kDefaultDuration);

  Node* _Cut;
  float _Duration;

  void ResetAction() override;
  void CutBoxAction() override;
  Routine DoCutBoxAction(bool checkClick, Action onComplete) override;
};

}  // namespace pellido
