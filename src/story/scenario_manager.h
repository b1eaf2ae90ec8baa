// Sends the player to the right place once the main scene is ready, and plays story scenes on a stage of their own,
// loaded over the main scene behind a full-screen cover.
#pragma once

#include "foundation/singleton.h"
#include "foundation/ui/kit.h"

namespace pellido {

class ScenarioManager : public Singleton<ScenarioManager> {
 public:
  static constexpr float kCoverFadeSeconds = 0.5f;
  static constexpr int kPrologueScene = 0;

  ScenarioManager();

  Node& _InitializeFadeObject;  // the cover: opaque while a stage loads, faded off afterwards
  bool _IsInitialize = false;   // the start-up routing is done; never false again
  bool _IsAction = false;       // a scene is requested or playing
  bool _IsActiveScene = false;  // the stage has made the scene object
  int _CurrentScenarioIndex = 0;

  void StartScenario(int num);
  void StartScenarioScene() { _IsActiveScene = true; }
  void FinishScenario() { _IsAction = _IsActiveScene = false; }
  void CheckTutorial();

 private:
  void OnFirstRun() override;
  Routine StartUp();
  Routine StartScenarioRoutine(int num);
  void CoverScreen();
  void FadeCover(Action onFaded);

  Tween coverFade_;
};

}  // namespace pellido
