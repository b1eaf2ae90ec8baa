// Starts and ends the scripted tutorials, and is the way into the lobby at every start-up.
#pragma once

#include "foundation/singleton.h"

namespace pellido {

class TutorialManager : public Singleton<TutorialManager> {
 public:
  bool _IsTutorial = false;  // a script owns the screen

  void GrowthTutorialStart(int /*index*/) {}
  void EquipmentTutorialStart(int /*index*/) {}
};

}  // namespace pellido
