/*
 * Adds two screens to the UI manager it is given; IngameManager later reaches both by panel id.
 */
#include "battle/screens/hud_screens.h"

#include "battle/screens/ui_ingame_panel.h"
#include "battle/screens/ui_token_performance_panel.h"
#include "foundation/ui/ui_manager.h"

namespace pellido {

void AddHudScreens(UIManager& ui) {
  ui.AddScreen<UIIngamePanel>();
  ui.AddScreen<UITokenPerformancePanel>();
}

}  // namespace pellido
