/*
 * Walks through the shop's sections, the ten-draw of the special box, the purchase of Ap and the
 * timed deals, and snaps each stage. The tests first put the state they need into the wallet or
 * the daily values and only then open the panel, so that it is shown with that state. Sections are
 * reached by scrolling the shop panel, while buttons are tapped by their node path, so a renamed
 * node breaks the tap.
 */
#include "foundation/data/data_manager.h"
#include "foundation/save/daily_time_manager.h"
#include "gallery/gallery.h"
#include "lobby/shop/ui_equipment_box_effect_panel.h"
#include "lobby/shop/ui_purchase_deal_panel.h"
#include "lobby/shop/ui_shop_equipment_box.h"
#include "lobby/shop/ui_shop_panel.h"

namespace pellido {
namespace {

// Hands back the panel once it has settled, ready for ShowSection.
UIShopPanel& OpenShop(GalleryGame& game) {
  game.ui.OpenPanel(ePanelId::Shop);
  game.Settle(0.6f);
  return *game.ui.GetUIPanel<UIShopPanel>(ePanelId::Shop);
}

void ShowSection(GalleryGame& game, UIShopPanel& shop, UIShopPanel::eShopType section) {
  shop.GoToContent(section);
  game.Settle(0.6f);
}

}  // namespace

// Every section, from the top down; a bundle claimed up to its limit wears its stamp.
TEST(Gallery, Shop) {
  GalleryGame game;
  // The claim and the tickets have to be in the wallet before OpenShop shows the panel.
  game.wallet._ShopItems.Add(100001, ShopItemData(100001, 3, "2030-05-14T10:00:00"));
  game.wallet._SaveData.SpecialEquipmentTicket = 3;
  UIShopPanel& shop = OpenShop(game);
  SnapPanel(game, ePanelId::Shop);
  using enum UIShopPanel::eShopType;
  // Only the first entry names std::pair; the others take their type from it.
  for (const auto& [section, name] : {std::pair{GoldBundle, "Gold"},
                                      {Package, "Package"},
                                      {EquipmentBox, "Box"},
                                      {SkinPack, "Skin"},
                                      {EventPack, "Event"}}) {
    ShowSection(game, shop, section);
    SnapPanel(game, ePanelId::Shop, name);
  }
  // The next skin pack, through its arrow.
  ShowSection(game, shop, SkinPack);
  game.Tap("Shop/Sections/Content/SkinPack/Content/SkinBoxCell/Arrow/Button");
  game.Settle(0.8f);
  SnapPanel(game, ePanelId::Shop, "SkinNext");

  // A box whose advert was taken waits out its cool-down.
  game.wallet.SetShopEquipmentBoxAdsTime(1, ServerNow().AddHours(-1));
  ShowSection(game, shop, EquipmentBox);
  // Going to the lobby and back opens the shop afresh, now with the advert time set above.
  game.ui.OpenPanel(ePanelId::Lobby);
  game.Settle();
  OpenShop(game);
  ShowSection(game, shop, EquipmentBox);
  SnapPanel(game, ePanelId::Shop, "BoxCoolTime");
  game.Tap("Shop/Sections/Content/EquipmentBox/Content/SpecialBox/Rate");
  game.Settle();
  SnapPanel(game, ePanelId::EquipmentBoxRate);
}

// A special ten-draw: the announcement, the box opening on a top piece, then the whole list.
TEST(Gallery, EquipmentBoxEffect) {
  GalleryGame game;
  game.wallet._SaveData.Gem = 3000;
  UIShopPanel& shop = OpenShop(game);
  ShowSection(game, shop, UIShopPanel::eShopType::EquipmentBox);
  game.Tap("Shop/Sections/Content/EquipmentBox/Content/SpecialBox/TenTime");
  // The waits add up from the tap: the pictures fall at 0.4, 1.8 and 2.9 seconds. A change to the
  // length of the effect moves what they catch.
  game.RunFor(0.4f);
  SnapPanel(game, ePanelId::EquipmentBoxEffect, "Appear");
  game.RunFor(1.4f);
  SnapPanel(game, ePanelId::EquipmentBoxEffect, "Open");
  game.RunFor(1.1f);
  SnapPanel(game, ePanelId::EquipmentBoxEffect, "Piece");
  game.Tap("EquipmentBoxEffect/Skip/Button");
  // Skipping leads to the reward panel after a varying time, so the test waits for the panel
  // itself, for 60 seconds at most.
  game.RunUntil([&] { return game.ui.GetNowPanelId() == ePanelId::Reward; }, 60);
  game.Settle(3);
  // Filed under the effect's id to stay with the pictures above, although the reward panel is now
  // the current one.
  SnapPanel(game, ePanelId::EquipmentBoxEffect, "Rewards");
}

TEST(Gallery, PurchaseAp) {
  GalleryGame game;
  DailyTimeManager::AddDailyValue(DailyTimeManager::eDailyValue::PurchaseApWithAdCount, 1);
  game.Tap("Resource/Ap/Plus");
  game.Settle(0.6f);
  SnapPanel(game, ePanelId::PurchaseAp);
}

// One deal of each layout: a level reached, with its fanfare, and an equipment find in its last hour.
TEST(Gallery, PurchaseDeal) {
  GalleryGame game;
  // The hours are doubles so that halves work: 5.5 puts the start of the deal five and a half
  // hours before the server's present time.
  for (const auto& [deal, parameter, hoursAgo, name] : {std::tuple{1002001, 10, 2.0, "LevelUp"},
                                                        {1003001, 4, 1.0, "ClearFloor"},
                                                        {1001001, 3, 5.5, "Defeat"},
                                                        {1004002, 0, 2.5, "GetEquip"}}) {
    // Clears an entry the game may already have made for this deal, so that the one added next is
    // the one shown.
    game.wallet._ShopTimers.Remove(deal);
    game.wallet._ShopTimers.Add(deal, ShopTimerData(deal, ServerNow().AddHours(-hoursAgo), 0, parameter));
    // The end comes from the deal's row in the shop table; At expects the deal to be there.
    game.wallet._ShopTimers.At(deal).EndTimer = DataManager::getInstance()._DicShopData.At(deal).EndTimer;
    // The product is set before the panel is added, so the panel appears with its deal.
    game.ui.GetUIPanel<UIPurchaseDealPanel>(ePanelId::PurchaseDeal)->SetProduct(deal);
    game.ui.AddPanel(ePanelId::PurchaseDeal);
    game.Settle(0.8f);
    SnapPanel(game, ePanelId::PurchaseDeal, name);
    game.ui.ReturnAddedPanel();
    game.Settle();
  }
}

}  // namespace pellido
