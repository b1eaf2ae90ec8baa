/*
 * Opens the top bar, the shared dialogs, the reward and level-up panels and the tooltips directly
 * through the UI manager and snaps them one by one. Each test builds its own GalleryGame, so what
 * one leaves open cannot reach the next. Inside a test the panels share one UI, so a panel is
 * closed before another takes its place, usually with time to settle in between.
 */
#include "foundation/ui/ui_confirm_panel.h"
#include "foundation/ui/ui_reward_panel.h"
#include "gallery/gallery.h"

namespace pellido {
namespace {

// Fills in what most items here don't need: Of(eItem::Gold, 12500) becomes Item(Gold, 12500, 0,
// 1), index 0 and grade 1.
Item Of(eItem type, int amount, int index = 0, int grade = 1) { return Item(type, amount, index, grade); }

// What a good run and a box opening hand out: currencies, scrolls, tickets, equipment and a skin.
std::vector<Item> AHaul() {
  // After the amount come the index and the grade. The top part passes index 0 only to reach its
  // grade 2.
  return {Of(eItem::Gold, 12500),
          Of(eItem::Gem, 60),
          Of(eItem::Exp, 150),  // twice short of the next level: the level-up has its own picture
          Of(eItem::Equipment, 1, 10201, 4),
          Of(eItem::ScrollWeaponPart, 3),
          Of(eItem::NormalEquipmentTicket, 2),
          Of(eItem::Skin, 1, 1003),
          Of(eItem::EquipmentTopPart, 1, 0, 2)};
}

}  // namespace

TEST(Gallery, TopBar) {
  GalleryGame game;
  Snap(game, "TopBar");
}

TEST(Gallery, SharedDialogs) {
  GalleryGame game;
  auto& confirm = *game.ui.GetUIPanel<UIConfirmPanel>(ePanelId::Confirm);
  // Neither button is pressed here, so an empty action and a null one are enough.
  confirm.OpenPanelDouble(
      Tr("UI/CostConfirm_Title"), Tr("UI/CostConfirm_Info"), [] {}, nullptr);
  game.Settle();
  SnapPanel(game, ePanelId::Confirm);
  // Closing and settling keeps this dialog out of the next picture.
  game.ui.ReturnAddedPanel();
  game.Settle();

  game.ui.GetUIPanel<UIInfoPanel>(ePanelId::Info)->OpenPanel(Tr("Item/Ap"), Tr("Item/Ap_Exp"));
  game.Settle();
  SnapPanel(game, ePanelId::Info);
  game.ui.ReturnAddedPanel();
  game.Settle();

  game.ui.OpenCostConfirm(Of(eItem::Gem, 140), {Of(eItem::Gold, 15000)}, UIManager::eCostConfirmType::None, nullptr);
  game.Settle();
  SnapPanel(game, ePanelId::CostConfirm);
  game.ui.ReturnAddedPanel();
  game.Settle();

  // This call, by item type and amount, is snapped as CostNotEnough and not as CostConfirm like
  // the one before.
  game.ui.OpenCostConfirm(eItem::Gold, 60000, nullptr);
  game.Settle();
  SnapPanel(game, ePanelId::CostNotEnough);
  game.ui.ReturnAddedPanel();
  game.Settle();

  // Loading is opened by its id and not as an added panel, so it is closed by its id as well.
  game.ui.OpenPanelImmediate(ePanelId::Loading);
  game.RunFor(0.3f);
  SnapPanel(game, ePanelId::Loading);
  game.ui.ClosePanelImmediate(ePanelId::Loading);

  game.ui.ShowErrorMessage(Tr("System/Popup_Money_NotEnough"));
  game.RunFor(0.3f);
  SnapPanel(game, ePanelId::Error);
}

TEST(Gallery, Rewards) {
  GalleryGame game;
  game.ui.ProductGiveOpenRewardPanel(AHaul(), eGAEventId::Debug, false, Tr("UI/LevelUp_Rewards"));
  game.Settle(2);
  SnapPanel(game, ePanelId::Reward);
  game.ui.GetUIPanel<UIRewardPanel>(ePanelId::Reward)->Back();
  game.Settle();

  // The same haul again, caught 0.75 seconds in, while it is still being revealed; the panel then
  // gets another second before Back.
  game.ui.ProductGiveOpenRewardPanel(AHaul(), eGAEventId::Debug, false, "");
  game.RunFor(0.75f);
  SnapPanel(game, ePanelId::Reward, "Revealing");
  game.Settle(1);
  game.ui.GetUIPanel<UIRewardPanel>(ePanelId::Reward)->Back();
  game.Settle();

  std::vector<Item> many;
  // Even turns give hair scrolls and odd ones gold, with rising amounts: 10 scrolls, 11 gold, and
  // so on up to 43 gold.
  for (int i = 0; i < 34; ++i) many.push_back(Of(i % 2 ? eItem::Gold : eItem::ScrollHairPart, 10 + i));
  game.ui.ProductGiveOpenRewardPanel(many, eGAEventId::Debug, false, "");
  // The long list gets 5 seconds, where the eight items above got 2.
  game.Settle(5);
  SnapPanel(game, ePanelId::Reward, "Scrolling");
  game.ui.GetUIPanel<UIRewardPanel>(ePanelId::Reward)->Back();
  game.Settle();

  game.ui.GetUIPanel<UILevelUpPanel>(ePanelId::LevelUp)->OpenPanel(12, 14);
  game.Settle(1);
  SnapPanel(game, ePanelId::LevelUp);
}

TEST(Gallery, Tooltip) {
  GalleryGame game;
  game.ui.OpenTooltip(*game.ui._Resource.Find("Gold/Icon"), Of(eItem::Gold, 0));
  game.Settle();
  SnapPanel(game, ePanelId::Tooltip);
  game.ui.ReturnAddedPanel();
  game.Settle();

  // A bare target low on the left, so that the tooltip has to find its place near the edge.
  Node& corner = Scenes().ActiveRoot().AddCanvas("Targets").AddChild("Chest", {-420, -560}, {168, 168});
  game.ui.OpenTooltip(corner, Of(eItem::EquipmentWeaponPart, 1, 0, 3));
  game.Settle();
  SnapPanel(game, ePanelId::Tooltip, "Box");
  game.ui.ReturnAddedPanel();
  game.Settle();

  game.ui.OpenTooltip(corner, Tr("Item/Ap"), "");
  game.Settle();
  SnapPanel(game, ePanelId::Tooltip, "Text");
}

}  // namespace pellido
