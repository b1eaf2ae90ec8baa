/*
 * Registers each event panel by its type with the UIManager passed in; a further event screen
 * needs its header included here and its own AddScreen call.
 */
#include "event/event_screens.h"

#include "event/ui_event_mission_panel.h"
#include "event/ui_event_reward_box_info_panel.h"
#include "event/ui_event_surgery_panel.h"
#include "event/ui_event_tooltip.h"
#include "event/ui_event_tutorial.h"
#include "foundation/ui/ui_manager.h"

namespace pellido {

void AddEventScreens(UIManager& ui) {
  ui.AddScreen<UIEventMissionPanel>();
  ui.AddScreen<UIEventSurgeryPanel>();
  ui.AddScreen<UIEventRewardBoxInfoPanel>();
  ui.AddScreen<UIEventTooltip>();
  ui.AddScreen<UIEventTutorial>();
}

}  // namespace pellido
