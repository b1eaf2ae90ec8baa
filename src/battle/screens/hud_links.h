// What the run's screens read of the enemies and the account: the boss and its portrait, and whether the player is
// signed in. One place, so that the screens ask one question each and never walk another area's objects.
#pragma once

#include <optional>

#include "foundation/engine.h"

namespace pellido::HudLinks {

// The HUD's numbers wait for the account before they show anything.
bool IsSignedIn();

struct BossView {
  int index = 0;  // the boss's enemy index
  Vec2 position;  // in the world
  float remainHp = 0;
};

// The boss of the current boss stage, while it is alive; none otherwise.
std::optional<BossView> Boss();
// Hidden enemies are neither drawn nor stepped: a boss on its way in is not pointed at.
bool AreEnemiesShown();
// The figure that portrays an enemy of this index; empty when it has none.
std::string BossSkeletonKey(int index);

}  // namespace pellido::HudLinks
