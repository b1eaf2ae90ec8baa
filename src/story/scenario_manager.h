// Sends the player to the right place once the main scene is ready, and plays story scenes on a stage of their own,
// loaded over the main scene behind a full-screen cover.
#pragma once

#include "foundation/singleton.h"

namespace pellido {

class ScenarioManager : public Singleton<ScenarioManager> {
 public:
  bool _IsInitialize = true;
  bool _IsAction = false;       // a scene is requested or playing
  bool _IsActiveScene = false;  // the stage has made the scene object
  int _CurrentScenarioIndex = 0;

  void StartScenario(int num) { _CurrentScenarioIndex = num; }
};

}  // namespace pellido
