#include "story/scenario/ui_scenario_action.h"

namespace pellido {

bool IsReleasedThisFrame() { return Input().WasReleased(); }

void UIScenarioAction::SetTapActive(bool isActive) {
  if (_TapObject) _TapObject->SetShown(isActive);
}

void UIScenarioAction::StartAction() {
  _IsAction = true;
  SetTapActive(false);
}

void UIScenarioAction::FinishAction() {
  if (!_IsAction) return;
  _IsAction = false;
  SetTapActive(true);
  if (_OnComplete) Action{_OnComplete}();
}

bool UIScenarioAction::CancleAction() {
  if (!IsReleasedThisFrame()) return false;
  // Completing the sequence ends the step through its completion hook.
  _StepSequence.Complete();
  return true;
}

Routine UIScenarioAction::DoCutBoxAction(bool checkClick, Action onComplete) {
  _OnComplete = std::move(onComplete);
  co_await ScenarioAction(checkClick);
}

void UIScenarioAction::HookSequence() {
  if (!_StepSequence.IsActive()) {
    // A slow frame ended the sequence during the lead-in, before the hooks were set.
    FinishAction();
    return;
  }
  _StepSequence.OnUpdate([this] { CancleAction(); });
  _StepSequence.OnComplete([this] { FinishAction(); });
}

Routine UIScenarioAction::WaitForNext() {
  // The release that finished the step never also advances it.
  co_await NextFrame();
  co_await Until(IsReleasedThisFrame);
  // The mark asked for this tap; left up, it would linger under whatever comes next.
  SetTapActive(false);
  NextAction();
}

Routine UIScenarioAction::ScenarioAction(bool checkClick) {
  StartAction();
  co_await Seconds(kLeadInSeconds);
  HookSequence();
  if (!checkClick) co_return;
  co_await Until([this] { return !_IsAction; });
  co_await WaitForNext();
}

}  // namespace pellido
