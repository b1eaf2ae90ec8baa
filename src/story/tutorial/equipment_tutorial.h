// The equipment-box tutorial, once the growth lesson has paid out: Pellido leads the player to the shop's basic box,
// gives one ticket, has them open the box with it, and then wear the first piece of the equipment list. Like the
// growth lesson it only points, and waits for the screen the player opens.
#pragma once

#include "foundation/engine.h"

namespace pellido {

class TutorialManager;

class EquipmentTutorial {
 public:
  static constexpr float kBoxLookSeconds = 3;
  static constexpr float kWornLookSeconds = 2;
  static constexpr int kBegun = 1, kRewarded = 2;

  // Run by the tutorial manager, which owns the routine.
  static Routine Play(TutorialManager& tutorial);
};

}  // namespace pellido
