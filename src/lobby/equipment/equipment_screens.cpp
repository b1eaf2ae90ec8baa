/*
 * Registers the nine character and growth screens with the UI manager in one call. Each type needs
 * its full definition here, hence the includes; a new screen of this group needs its header and an
 * AddScreen line.
 */
#include "lobby/equipment/equipment_screens.h"

#include "lobby/equipment/ui_equipment_info_panel.h"
#include "lobby/equipment/ui_equipment_merge_effect_panel.h"
#include "lobby/equipment/ui_equipment_merge_panel.h"
#include "lobby/equipment/ui_equipment_select_panel.h"
#include "lobby/growth/ui_growth_history.h"
#include "lobby/growth/ui_growth_panel.h"
#include "lobby/growth/ui_growth_tooltip.h"
#include "lobby/skins/ui_skin_panel.h"

namespace pellido {

void AddEquipmentScreens(UIManager& ui) {
  ui.AddScreen<UIEquipmentSelectPanel>();
  ui.AddScreen<UIEquipmentInfoPanel>();
  ui.AddScreen<UIEquipmentMergePanel>();
  ui.AddScreen<UIEquipmentMergeInfoPanel>();
  ui.AddScreen<UIEquipmentMergeEffectPanel>();
  ui.AddScreen<UISkinPanel>();
  ui.AddScreen<UIGrowthPanel>();
  ui.AddScreen<UIGrowthTooltip>();
  ui.AddScreen<UIGrowthHistory>();
}

}  // namespace pellido
