// The run's own managers in the main scene, beside the arena's: the enemies, the player and the run driver. Each is
// made after those that it looks for when it starts.
#pragma once

#include "foundation/engine.h"

namespace pellido {

void AddRunManagers(Node& root);

}  // namespace pellido
