/*
 * Builds the node tree of a floor scene, resets its action groups and runs its black fade. The
 * constructor creates the nodes that the other two methods use through the stored pointers.
 * ResetScenario works on the groups found in _ActionList at the call, so it has to follow their
 * setup.
 */
#include "story/scenario/ui_scenario_floor.h"

#include "story/scenario/scenario_view.h"

namespace pellido {

UIScenario_Floor::UIScenario_Floor() {
  node().Fill();
  _Fade = &node();
  _Pages = &node().AddChild("Pages").Fill();
  _TapObject = &ScenarioView::AddTapMark(node());
  _TextBoxes = &ScenarioView::AddSpeechArea(node());
  _FadeObject = &ScenarioView::AddBlackPicture(node()).node();
  ScenarioView::AddSkipControl(node(), *this);
}

void UIScenario_Floor::ResetScenario() {
  for (UIScenarioActionList& group : _ActionList) {
    if (group._Object) group._Object->Hide();
    group.SetTapObject(_TapObject);
  }
  _FadeObject->Hide();
}

Routine UIScenario_Floor::FadeAction(float duration, Action onFadeBetween) {
  _FadeObject->Show();
  _FadeObject->alpha = 0;
  // Shared with the tweens' callbacks, which may outlive this routine when a tap ends it.
  auto between = std::make_shared<Action>(std::move(onFadeBetween));
  // Emptying the shared action before calling it makes a second call do nothing: after a full fade
  // the call below finds null, after an early tap it runs the action.
  const auto runBetween = [between] {
    if (Action action = std::exchange(*between, nullptr)) action();
  };
  Sequence fade(*_FadeObject);
  fade.Append(FadeTo(*_FadeObject, 1, duration / 2));
  fade.AppendCallback(runBetween);
  fade.Append(FadeTo(*_FadeObject, 0, duration / 2));

  co_await NextFrame();
  while (fade.IsActive() && !IsReleasedThisFrame()) co_await NextFrame();
  fade.Kill();
  runBetween();
  _FadeObject->alpha = 0;
  _FadeObject->Hide();
}

}  // namespace pellido
