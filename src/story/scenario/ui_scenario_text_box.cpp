#include "story/scenario/ui_scenario_text_box.h"

#include "battle/run/touch_manager.h"

namespace pellido {

// Timed on the real clock, as the run's touch timer is, but also while the game's clock is slowed or frozen.
bool IsShortTapThisFrame() {
  return Input().WasReleased() && Input().HeldSeconds() <= TouchManager::kLongTouch + kTimeTolerance;
}

UIScenarioTextBox::UIScenarioTextBox(Text& nameText, Text& messageText, Node& nextArrow, float speed)
    : _NameText(&nameText), _MessageText(&messageText), _NextArrow(&nextArrow), textSpeed(speed) {}

void UIScenarioTextBox::ShowWhole() {
  isAction = false;
  _NextArrow->Show();
}

Routine UIScenarioTextBox::DoTextBoxAction(std::string name, std::string msg) {
  isAction = true;
  _NextArrow->Hide();
  _NameText->SetLiteral(std::move(name));
  KillTweens(*_MessageText);
  _MessageText->SetText("");
  typing_ = TypeTextAtSpeed(*_MessageText, std::move(msg), textSpeed);
  typing_.OnUpdate([this] {
    if (IsShortTapThisFrame()) typing_.Complete();
  });
  typing_.OnComplete([this] { ShowWhole(); });
  co_await Until([this] { return !isAction; });
  // The tap that completed the line never also advances it.
  co_await NextFrame();
  co_await Until(IsShortTapThisFrame);
}

}  // namespace pellido
