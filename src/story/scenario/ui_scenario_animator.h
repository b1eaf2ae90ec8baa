// A step that is a state of an animator graph. The state's animation ends the step with an event named
// "FinishAction"; a tap ends it early by completing every tween and jumping to the state's end. The tap that follows
// sets the trigger "Action", and the graph moves on to the next state by itself.
#pragma once

#include "story/scenario/ui_scenario_action.h"

namespace pellido {

class UIScenarioAnimator : public UIScenarioAction {
 public:
  static constexpr std::string_view kNextTrigger = "Action";
  static constexpr std::string_view kFinishEvent = "FinishAction";

  UIScenarioAnimator(Animator& animator, Node* tap);

  Animator* _Animator;
  Node* _Tap;  // the step's own tap mark, shown and hidden with the scene's

  void StartAction() override;
  void FinishAction() override;
  bool CancleAction() override;
  Routine ScenarioAction(bool checkClick) override;
  void NextAction() override;

  void SetTrigger(std::string_view trigger) { _Animator->SetTrigger(trigger); }
};

}  // namespace pellido
