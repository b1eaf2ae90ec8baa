// The base of every scene on the story stage. Its script starts when the scene object is first shown, and ends the
// scene through FinishSequence, at its last step or on a skip. Fades, a shake and typed text are the tools scripts use.
#pragma once

#include "story/scenario/ui_scenario_text.h"

namespace pellido {

class UIScenario : public Component {
 public:
  static constexpr float kShakeUnitsPerPower = 50;
  static constexpr int kShakeVibrato = 40;
  static constexpr float kShakeRandomness = 90;

  Node* _Fade = nullptr;     // the layer that FadeIn and FadeOut drive
  bool _IsSequence = false;  // between StartSequence and FinishSequence

  // In the order of their slots.
  virtual void Initialize() {}
  virtual void Terminate() {}
  // Stops the script and finishes the scene. Ignored once the scene has finished, so that a second tap on the skip
  // control while the stage unloads does not end it twice. An override calls this first, and adds nothing when
  // `_IsSequence` was already false.
  virtual void SkipSequence();
  // The script.
  virtual Routine ScenarioAction();
  virtual void StartSequence() { _IsSequence = true; }
  // An override calls this first, then adds its own.
  virtual void FinishSequence();
  virtual Routine FadeIn(float duration, Action onComplete);
  virtual Routine FadeOut(float duration, Action onComplete);
  virtual void Shake(Node& target, float power, float duration);
  // Types `str` into the field, a whole character at a time at an even pace; tags take no time.
  virtual void DoTextAction(Text& field, std::string str, float duration, Action onUpdate, Action onComplete);
  // Types what the field holds now.
  virtual void DoTextAction(Text& field, float duration, Action onUpdate, Action onComplete);
  // Types the slot's translated text over the slot's duration.
  virtual void DoTextAction(const UIScenarioText& text);
  virtual void SetTextAction(const UIScenarioText& text);
  virtual void SetTextAction(Text& field, std::string str);

  // The analytics events "Scenario:{param}:Progress:{value}" and "Scenario:{param}:{value}".
  void SendEvent(std::string_view param, int value);
  void SendEvent(std::string_view param, std::string_view value);
  // Removes the scene object; the stage's unload does the same for every scene.
  void Destroy();

  bool IsScriptRunning() const { return script_.IsRunning(); }

 protected:
  void OnFirstRun() override;

 private:
  RoutineHandle script_;
};

}  // namespace pellido
