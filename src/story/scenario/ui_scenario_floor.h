// The base of the floor scenes: pages of picture steps, the speech area, the tap mark and a black fade that a tap
// cuts short. A floor scene overrides the script, and adds its own analytics event to the skip and the finish.
#pragma once

#include "story/scenario/ui_scenario.h"
#include "story/scenario/ui_scenario_action_list.h"
#include "story/scenario/ui_scenario_text_boxes.h"

namespace pellido {

class UIScenario_Floor : public UIScenario {
 public:
  // Builds the shared parts on the scene's node: "Pages" first, for the scene's groups, then the tap mark, the speech
  // area, the black picture and the skip control above them.
  UIScenario_Floor();

  Node* _Pages = nullptr;                     // where the scene puts the objects of its groups
  Node* _FadeObject = nullptr;                // the black picture of FadeAction
  Node* _TapObject = nullptr;                 // the tap mark, given to every step
  UIScenarioTextBoxes* _TextBoxes = nullptr;  // the speech area
  std::vector<UIScenarioActionList> _ActionList;

  // Hides every page and the black picture, and gives every step the tap mark.
  void ResetScenario();
  // Black in over half the duration, `onFadeBetween` at the midpoint, and out over the other half. A tap from the
  // next frame on ends the fade at once; `onFadeBetween` runs exactly once either way.
  Routine FadeAction(float duration, Action onFadeBetween);
};

}  // namespace pellido
