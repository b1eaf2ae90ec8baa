// The story stage over the lobby of a player past the prologue, with a scene of the test's own at index 1. Taps go
// through the real input, on the speech area or the page, as a finger would.
#pragma once

#include "story/scenario_manager.h"
#include "story/scenario_templates.h"
#include "support/lobby_stage.h"

namespace pellido {

struct SceneStage {
  static constexpr int kTestScene = 1;
  // A point on the page, clear of the skip control.
  static constexpr Vec2 kPage{0, 200};

  explicit SceneStage(Driver& driver);

  Driver& driver;
  LobbyStage lobby;
  ScenarioManager& story;

  // Starts the scene that `build` makes and runs until its object stands on the stage.
  void Play(ScenarioTemplate build);
  // Runs until the stage has gone again.
  void WaitForTheEnd();
  void Tap() { driver.TapAt(kPage); }
  void LongPress(float seconds = 0.8f);
  // The design events of the story, in order.
  std::vector<std::string> StoryEvents() const;
  // The scene object of this kind on the stage.
  template <class T>
  T& Scene() const {
    T* scene = Scenes().FindFirst<T>();
    if (!scene) throw std::runtime_error("No such scene on the stage");
    return *scene;
  }
};

}  // namespace pellido
