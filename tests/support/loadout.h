// What a player has built up in the lobby, put on a save in one go, and the lobby's way into a chosen floor.
#pragma once

#include "support/driver.h"

namespace pellido {

// One piece of equipment on every part at a grade and level (at most the grade's cap), and every growth line at a step
// (0: none).
struct Loadout {
  int grade = 0, level = 0, growthStep = 0;
};
inline constexpr Loadout kNewSave{}, kUpgraded{6, 40, 10}, kTopEquipment{12, 100, 20};

// Gives and wears the pieces and learns the growth steps on the signed-in save.
void Wear(const Loadout& loadout);
// Opens every floor up to `floor`, selects it and taps the lobby's Start until the run is under way.
void StartFloor(Driver& driver, int floor);

}  // namespace pellido
