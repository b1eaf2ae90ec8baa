// The growth tutorial, after the first return from a run: Pellido leads the player to the growth screen, gives the
// price of the first common-attack step and has them buy it. It drives no screen itself: it points, and waits for
// the screen the player opens.
#pragma once

#include "foundation/engine.h"

namespace pellido {

class TutorialManager;

class GrowthTutorial {
 public:
  static constexpr int kGrowthIndex = 202001;  // the first level of the common-attack place
  static constexpr float kTooltipLookSeconds = 2;
  static constexpr float kUpgradeLookSeconds = 1.5f;
  static constexpr int kBegun = 1, kRewarded = 2;

  // Run by the tutorial manager, which owns the routine.
  static Routine Play(TutorialManager& tutorial);
};

}  // namespace pellido
