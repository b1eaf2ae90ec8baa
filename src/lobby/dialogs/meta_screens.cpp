/*
 * Registers the floor, attendance, mission, inventory and exit screens with the UIManager it is
 * given. The caller needs only this one function and none of the panel classes; a further screen
 * takes an include and a line here.
 */
#include "lobby/dialogs/meta_screens.h"

#include "foundation/ui/ui_manager.h"
#include "lobby/attendance/ui_attendance_limited_panel.h"
#include "lobby/attendance/ui_attendance_regular_panel.h"
#include "lobby/dialogs/ui_exit_panel.h"
#include "lobby/dialogs/ui_inventory_panel.h"
#include "lobby/floors/ui_floor_reward_tooltip_panel.h"
#include "lobby/floors/ui_floor_select_panel.h"
#include "lobby/missions/ui_mission_panel.h"

namespace pellido {

void AddMetaScreens(UIManager& ui) {
  ui.AddScreen<UIFloorSelectPanel>();
  ui.AddScreen<UIFloorRewardTooltipPanel>();
  ui.AddScreen<UIAttendanceRegularPanel>();
  ui.AddScreen<UIAttendanceLimitedPanel>();
  ui.AddScreen<UIMissionPanel>();
  ui.AddScreen<UIInventoryPanel>();
  ui.AddScreen<UIExitPanel>();
}

}  // namespace pellido
