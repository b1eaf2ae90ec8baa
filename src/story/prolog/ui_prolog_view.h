// The prologue's stage: the basement set that its animation moves, the speech of Pellido and of the player, the
// name entry on the registration clipboard, the tap mark and the skip control.
#pragma once

#include "foundation/engine.h"

namespace pellido {

class UIProlog;

// Builds the prologue under `parent`; its script starts once the parent is shown.
UIProlog& AddProlog(Node& parent);

}  // namespace pellido
