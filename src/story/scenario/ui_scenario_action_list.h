// A group of steps that one object shows: a page of pictures, played one after the other.
#pragma once

#include "story/scenario/ui_scenario_action.h"

namespace pellido {

struct UIScenarioActionList {
  Node* _Object = nullptr;                 // shown while the group plays
  std::vector<UIScenarioAction*> _Action;  // its steps, in order

  // Shows the object and plays each step, each after the one before has been tapped through.
  Routine DoAction();
  // Hides the object and waits one frame.
  Routine DoClose();
  // Ends at the first release.
  Routine WaitForClick();
  void SetTapObject(Node* tap);
};

}  // namespace pellido
