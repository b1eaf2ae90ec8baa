/*
 * Collects handles to the lobby controls that the lessons highlight or switch, reading them from
 * the lobby bar and from the panels the UI manager returns. Each screen is looked up on its own,
 * so a missing one leaves just its own handles empty. Highlighting an empty handle dims the screen
 * without a hole, and switching one does nothing.
 */
#include "story/tutorial/lobby_tutorial_targets.h"

#include "foundation/ui/kit.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/ui/ui_scroll_view.h"
#include "lobby/equipment/ui_equipment_info_panel.h"
#include "lobby/equipment/ui_equipment_select_panel.h"
#include "lobby/growth/ui_growth_panel.h"
#include "lobby/growth/ui_growth_tooltip.h"
#include "lobby/home/ui_lobby_bar.h"
#include "lobby/shop/ui_equipment_box_effect_panel.h"
#include "lobby/shop/ui_shop_content.h"
#include "lobby/shop/ui_shop_equipment_box.h"
#include "lobby/shop/ui_shop_panel.h"

namespace pellido {
namespace {

// The lobby bar's tabs, left to right.
constexpr int kShopTab = 0, kGrowthTab = 1, kEquipmentTab = 3;
constexpr int kCommonAttackPlace = 2;

}  // namespace

LobbyTutorialTargets LobbyTutorialTargets::Find() {
  LobbyTutorialTargets targets;
  const UIManager& ui = UIManager::getInstance();
  if (const UILobbyBar* bar = ui._LobbyBar) {
    targets._ShopLobbyBarObject = bar->_LobbyBarButtonPool.at(kShopTab);
    targets._GrowthLobbyBarObject = bar->_LobbyBarButtonPool.at(kGrowthTab);
    targets._EquipmentLobbyBarObject = bar->_LobbyBarButtonPool.at(kEquipmentTab);
  }
  if (const auto* growth = ui.GetUIPanel<UIGrowthPanel>(ePanelId::Growth)) {
    // The loop runs to the end, so if several cells had this place the last would be kept.
    for (UIGrowthCell* cell : growth->_GrowthCellList) {
      if (cell->_GrowthPlace == kCommonAttackPlace) targets._GrowthButtonObject = cell->node();
    }
  }
  if (auto* tooltip = ui.GetUIPanel<UIGrowthTooltip>(ePanelId::GrowthTooltip)) {
    targets._GrowthTooltipObject = tooltip->_ContentRectTransform;
    targets._GrowthUpgradeObject = tooltip->_PurchaseButton.node();
  }
  if (auto* shop = ui.GetUIPanel<UIShopPanel>(ePanelId::Shop)) {
    targets._ShopScrollRect = shop->_ScrollRect.view();
    UIShopEquipmentBoxBasicCell& basic = shop->view().equipmentBox._BasicBox;
    // One node fills both roles: the lesson shapes the hole after it and also switches its input
    // off while the player is only meant to look.
    targets._NormalBoxObject = targets._NormalBoxCanvas = basic.node();
    targets._NormalBoxButtonObject = basic._OneTimeButton.node();
  }
  if (auto* opening = ui.GetUIPanel<UIEquipmentBoxEffectPanel>(ePanelId::EquipmentBoxEffect))
    targets._EquipmentEffeectSkipObject = opening->_SkipHolderObject;
  if (auto* list = ui.GetUIPanel<UIEquipmentSelectPanel>(ePanelId::EquipmentSelect)) {
    targets._EquipmentSelectScrollRect = list->_EquipmentSelectScroll;
    // The index is the part's number minus one, so part 1 is entry 0. The loop stops at the
    // shorter of array and pool: with four cells, entries 4 and 5 stay empty. The cell's parent is
    // stored, not the cell.
    for (int i = 0; i < kEquipmentParts && i < static_cast<int>(list->_EquipmentSelectPool.size()); ++i)
      targets._EquipmentSelectCellCanvas[i] = list->_EquipmentSelectPool[i]->node().parent();
  }
  if (auto* detail = ui.GetUIPanel<UIEquipmentInfoPanel>(ePanelId::EquipmentInfo))
    targets._EquipmentSelectObject = detail->_EquipButton.node();
  return targets;
}

// An empty target, or one without a button, is left alone. A themed button has to go through
// SetAvailable so that its look changes too; for another kind just the interactable flag is set.
void SwitchButton(const Handle<Node>& target, bool isOn) {
  UIButton* button = target ? target->Get<UIButton>() : nullptr;
  if (!button) return;
  if (auto* themed = dynamic_cast<ThemedButton*>(button)) return themed->SetAvailable(isOn);
  button->_Button->interactable = isOn;
}

}  // namespace pellido
