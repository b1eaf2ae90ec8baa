/*
 * Plays a step by watching an animator state instead of a tween sequence. The finish event or a
 * tap ends the play through FinishAction, and the next tap sends the trigger for the following
 * state.
 */
#include "story/scenario/ui_scenario_animator.h"

namespace pellido {

UIScenarioAnimator::UIScenarioAnimator(Animator& animator, Node* tap) : _Animator(&animator), _Tap(tap) {
  _Animator->onEvent.Connect(*this, [this](const ClipEvent& event) {
    if (event.name == kFinishEvent) FinishAction();
  });
}

void UIScenarioAnimator::StartAction() {
  UIScenarioAction::StartAction();
  if (_Tap) _Tap->Hide();
}

void UIScenarioAnimator::NextAction() {
  if (_Tap) _Tap->Hide();
  SetTrigger(kNextTrigger);
}

void UIScenarioAnimator::FinishAction() {
  // A late event of a state that a tap already ended must not end the next play.
  if (!_IsAction) return;
  UIScenarioAction::FinishAction();
  if (_Tap) _Tap->Show();
}

bool UIScenarioAnimator::CancleAction() {
  if (!IsReleasedThisFrame()) return false;
  CompleteAllTweens();
  _Animator->JumpToEnd();
  // Ends the play even if the jump sends no finish event; if one does come, the _IsAction check
  // lets only the first call count.
  FinishAction();
  return true;
}

Routine UIScenarioAnimator::ScenarioAction(bool checkClick) {
  StartAction();
  co_await Seconds(kLeadInSeconds);
  // No tap is tested on this path, so the play is left to the finish event.
  if (!checkClick) co_return;
  while (_IsAction) {
    if (CancleAction()) break;
    co_await NextFrame();
  }
  co_await WaitForNext();
}

}  // namespace pellido
