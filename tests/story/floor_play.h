// Plays the floor story scenes as a player does: the scene is started as the run's scene check starts it, and a tap
// in the middle of the page moves it on whenever it waits.
#pragma once

#include "story/floors/floor_script.h"
#include "story/scenario_manager.h"
#include "support/story_taps.h"

namespace pellido {

inline ScenarioManager& Stories() { return ScenarioManager::getInstance(); }

// Starts the scene of the index and waits until its object is on the stage.
inline UIScenario_FloorScript& StartFloorStory(Driver& game, int index) {
  Stories().StartScenario(index);
  game.RunUntil([] { return Stories()._IsActiveScene || !Stories()._IsAction; });
  std::vector<UIScenario_FloorScript*> scenes = Scenes().FindAll<UIScenario_FloorScript>();
  if (scenes.empty()) throw std::runtime_error("no floor scene on the stage");
  return *scenes.front();
}

// The page in front now, or -1. A page that its row leaves open stays shown under the ones after it.
inline int ShownPage(const UIScenario_FloorScript& scene) {
  for (int i = static_cast<int>(scene._ActionList.size()) - 1; i >= 0; --i) {
    if (scene._ActionList[i]._Object->IsShown()) return i;
  }
  return -1;
}

// Taps until the scene has finished, waiting `pause` before each tap; `beforeTap` sees each waiting moment.
inline int TapThroughStory(Driver& game, const std::function<void()>& beforeTap = {}, float pause = 0.45f) {
  constexpr int kMostTaps = 600;
  int taps = 0;
  while (Stories()._IsAction) {
    game.RunFor(pause);
    if (!Stories()._IsAction) break;
    if (beforeTap) beforeTap();
    // What it saw may have played the scene out.
    if (!Stories()._IsAction) break;
    game.TapAt(kStoryPageMiddle);
    if (++taps > kMostTaps) throw std::runtime_error("the story never finished");
  }
  return taps;
}

}  // namespace pellido
