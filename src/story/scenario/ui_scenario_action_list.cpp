/*
 * Plays a page's steps in turn and closes the page again; with no steps, DoAction just shows the
 * object.
 */
#include "story/scenario/ui_scenario_action_list.h"

namespace pellido {

Routine UIScenarioActionList::DoAction() {
  _Object->Show();
  for (UIScenarioAction* step : _Action) co_await step->DoCutBoxAction(true, nullptr);
}

Routine UIScenarioActionList::DoClose() {
  _Object->Hide();
  // Lets the release that ended the last step pass, so that a WaitForClick after this needs a new
  // one.
  co_await NextFrame();
}

Routine UIScenarioActionList::WaitForClick() { co_await Until(IsReleasedThisFrame); }

void UIScenarioActionList::SetTapObject(Node* tap) {
  for (UIScenarioAction* step : _Action) step->SetTapObject(tap);
}

}  // namespace pellido
