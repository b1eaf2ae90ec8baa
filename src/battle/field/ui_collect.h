// The fly-in cell is the HUD's; this name stays until every include has moved to its home.
#pragma once

#include "battle/screens/ui_collect.h"
