/*
 * Adds the perk choice, pause, revive and result screens and the tutorial to the given UI manager;
 * IngameManager opens the perk choice by its panel id.
 */
#include "battle/screens/run_panels.h"

#include "battle/screens/ui_choose_performance_panel.h"
#include "battle/screens/ui_ingame_tutorial.h"
#include "battle/screens/ui_pause_panel.h"
#include "battle/screens/ui_result_panel.h"
#include "battle/screens/ui_resurrection_panel.h"
#include "foundation/ui/ui_manager.h"

namespace pellido {

void AddRunPanels(UIManager& ui) {
  ui.AddScreen<UIChoosePerformanceScreen>();
  ui.AddScreen<UIPauseScreen>();
  ui.AddScreen<UIResurrectionScreen>();
  ui.AddScreen<UIResultScreen>();
  ui.AddScreen<UIIngameTutorial>();
}

}  // namespace pellido
