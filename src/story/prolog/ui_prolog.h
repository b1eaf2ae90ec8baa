// The prologue: the night the player finds Pellido in the clinic's basement, wakes it and gives it a name to call
// them by. One animator step plays the graph's states one after another; the animation types the texts, plays the
// sounds and shows the name entry through the operations below, and the script sends the progress events, holds at
// the name entry until a name is accepted and hands over to the battle tutorial.
#pragma once

#include <map>

#include "foundation/ui/ui_button.h"
#include "story/scenario/ui_scenario.h"
#include "story/scenario/ui_scenario_animator.h"

namespace pellido {

class UIProlog : public UIScenario {
 public:
  static constexpr std::string_view kSceneName = "Prolog";
  static constexpr std::string_view kSelectTrigger = "Select";
  // The states that a restart starts from, and that waits for the name.
  static constexpr std::string_view kConfirmState = "Confirm";
  static constexpr std::string_view kNameEntryState = "NameEntry";
  static constexpr int kUserNameSlot = 17;
  static constexpr float kCountUpSeconds = 3;
  static constexpr int kCountUpEnd = 100;
  static constexpr float kClosingSeconds = 2.5f;

  struct Parts {
    UIScenarioAnimator& animator;
    TextField& input;
    UIButton& confirm;
    Text& userNameConfirm;
    Text& systemText;
    Skeleton& pellido;
    std::vector<UIScenarioText> slots;
  };
  explicit UIProlog(Parts parts);

  UIScenarioAnimator* _Animator;
  TextField* _InputField;
  bool _IsSelect = false;
  Text* _UserNameConfirm;
  Text* _SystemTextAction;
  std::vector<UIScenarioText> _ScenarioTextActionList;
  std::map<int, UIScenarioText> _DicScenarioTextAction;

  // The base forms stay in reach beside the slot numbers.
  using UIScenario::DoTextAction;
  using UIScenario::SetTextAction;
  void DoTextAction(int num);
  void SetTextAction(int num);
  void DoSystemTextAction();
  void SetSystemTextAction();
  void DoUserNameTextAction();
  void SetUserNameTextAction();
  void DoUserNameConfirm();
  void PlaySound(const std::string& audioKey);
  void SelectUserName();

  Routine ScenarioAction() override;
  void FinishSequence() override;

 private:
  const UIScenarioText* Slot(int num) const;
  // One play of the animator step: the state runs to its end or a tap, then `onComplete`, then the tap that moves on.
  Routine Play(Action onComplete);
  Routine PlayUpToTheName();
  void OnAnimationEvent(const ClipEvent& event);
  std::string UserNameText() const;

  Skeleton& pellido_;
  Tween countUp_;
};

}  // namespace pellido
