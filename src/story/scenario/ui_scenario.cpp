/*
 * Runs a scene's life and gives scripts their tools. The first run starts the script and marks the
 * sequence as running; the script's end or a skip leads to FinishSequence, which clears the mark
 * and tells the scenario manager. The fades need _Fade to be set, and the text tools stop a
 * field's running tweens before they write to it.
 */
#include "story/scenario/ui_scenario.h"

#include "backend/sdk_manager.h"
#include "story/scenario_manager.h"

namespace pellido {

void UIScenario::OnFirstRun() {
  // The script's first part runs here, before the scene counts as started; scripts start their sequence themselves.
  script_ = Start(ScenarioAction());
  // A script that calls StartSequence itself gets it a second time here, so an override must bear
  // two calls. A script also has to wait at least once before it finishes, or this call would set
  // _IsSequence again after the end.
  StartSequence();
}

void UIScenario::SkipSequence() {
  if (!_IsSequence) return;
  script_.Stop();
  FinishSequence();
}

// The default does not finish the scene; a scene that keeps it has to call FinishSequence from
// elsewhere, as UITutorial0 does from an animation event.
Routine UIScenario::ScenarioAction() { co_await NextFrame(); }

void UIScenario::FinishSequence() {
  // Cleared before the manager is told, so a skip that arrives during that call does nothing.
  _IsSequence = false;
  if (ScenarioManager* manager = ScenarioManager::FindInstance()) manager->FinishScenario();
}

Routine UIScenario::FadeIn(float duration, Action onComplete) {
  _Fade->alpha = 0;
  co_await FadeTo(*_Fade, 1, duration).OnComplete(std::move(onComplete)).Finished();
}

Routine UIScenario::FadeOut(float duration, Action onComplete) {
  _Fade->alpha = 1;
  co_await FadeTo(*_Fade, 0, duration).OnComplete(std::move(onComplete)).Finished();
}

void UIScenario::Shake(Node& target, float power, float duration) {
  // Brings a running move to its end, so that the shake does not start from a point midway.
  CompleteTweens(target);
  engine::Shake(target, power * kShakeUnitsPerPower, duration, kShakeVibrato, kShakeRandomness);
}

void UIScenario::DoTextAction(Text& field, std::string str, float duration, Action onUpdate, Action onComplete) {
  KillTweens(field);
  field.SetText("");
  TypeText(field, std::move(str), duration).OnUpdate(std::move(onUpdate)).OnComplete(std::move(onComplete));
}

void UIScenario::DoTextAction(Text& field, float duration, Action onUpdate, Action onComplete) {
  // The text is passed by value, so it survives the clearing of the field.
  DoTextAction(field, field.text(), duration, std::move(onUpdate), std::move(onComplete));
}

void UIScenario::DoTextAction(const UIScenarioText& text) {
  DoTextAction(*text._Text, Tr(text._Local), text._Duration, nullptr, nullptr);
}

void UIScenario::SetTextAction(const UIScenarioText& text) { SetTextAction(*text._Text, Tr(text._Local)); }

void UIScenario::SetTextAction(Text& field, std::string str) {
  KillTweens(field);
  field.SetText(std::move(str));
}

void UIScenario::SendEvent(std::string_view param, int value) {
  if (SDKManager* sdk = SDKManager::FindInstance()) sdk->SendEvent(Format("Scenario:{0}:Progress:{1}", param, value));
}

void UIScenario::SendEvent(std::string_view param, std::string_view value) {
  if (SDKManager* sdk = SDKManager::FindInstance()) sdk->SendEvent(Format("Scenario:{0}:{1}", param, value));
}

void UIScenario::Destroy() { node().Destroy(); }

}  // namespace pellido
