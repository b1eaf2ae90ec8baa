// Children that spring in one after another on real time, for screens shown over a frozen run.
#pragma once

#include "foundation/engine.h"

namespace pellido {

void PopInChildren(Node& parent, float startDelay = 0, float stagger = 0.07f);

}  // namespace pellido
