// Puts the character screens (equipment, detail, merge with its two popups, skins) and the growth screens into the
// main scene.
#pragma once

#include "foundation/ui/ui_manager.h"

namespace pellido {

void AddEquipmentScreens(UIManager& ui);

}  // namespace pellido
