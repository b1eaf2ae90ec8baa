// The arena's part of the main scene: the camera, the floor with its walls and colours, the touch timer and the
// object factory. The run's own managers are added beside them.
#pragma once

#include "foundation/engine.h"

namespace pellido {

void AddArena(Node& root);

}  // namespace pellido
