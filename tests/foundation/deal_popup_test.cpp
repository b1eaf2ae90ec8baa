// When a started deal offers itself: not over a run, its result or a level-up, and never over a tutorial.
#include "foundation/data/data_manager.h"
#include "foundation/save/game_data_manager.h"
#include "lobby/shop/ui_purchase_deal_panel.h"
#include "story/tutorial_manager.h"
#include "support/screen_stage.h"

namespace pellido {
namespace {

// Both the row's key in the shop table and its ProductId, and the id that the opened panel is
// expected to show.
constexpr int kLevelDeal = 1002001;

struct DealStage {
  Driver driver;
  ScreenStage stage{driver,
                    [](UIManager& ui) { ui.AddScreen<StandInPanel>(ePanelId::Ingame, UIPanel::ePanelType::Panel); }};

  // Writes the row straight into the table once the stage exists. Condition 5 is the level that
  // the tests report to start the deal.
  DealStage() {
    ShopData& row = DataManager::getInstance()._DicShopData[kLevelDeal];
    row.ProductId = kLevelDeal;
    row.Status = 1;
    row.Condition = "5";
    row.EndTimer = 1;
  }
  bool Offered() const { return stage.IsOpen(ePanelId::PurchaseDeal); }
};

// The deal is started only once, during the run. It must be remembered and offered after the lobby
// has replaced the run's panel, without a second call.
TEST(DealPopupTest, TheOfferWaitsForTheRunToLeaveTheScreen) {
  DealStage deal;
  deal.stage.ui.OpenPanel(ePanelId::Ingame);
  deal.stage.Settle();
  deal.stage.wallet.CheckShopLevelUpDeal(5);
  deal.driver.RunFor(1);
  EXPECT_FALSE(deal.Offered());
  deal.stage.ui.OpenPanel(ePanelId::Lobby);
  deal.driver.RunUntil([&] { return deal.Offered(); }, 2);
  EXPECT_EQ(deal.stage.ui.GetUIPanel<UIPurchaseDealPanel>(ePanelId::PurchaseDeal)->_ProductId, kLevelDeal);
}

// No run is open here, so the tutorial flag alone holds the offer back, and clearing it is enough
// to let the offer through.
TEST(DealPopupTest, TheOfferWaitsWhileATutorialOwnsTheScreen) {
  DealStage deal;
  TutorialManager::getInstance()._IsTutorial = true;
  deal.stage.wallet.CheckShopLevelUpDeal(5);
  deal.driver.RunFor(1);
  EXPECT_FALSE(deal.Offered());
  TutorialManager::getInstance()._IsTutorial = false;
  deal.driver.RunUntil([&] { return deal.Offered(); }, 2);
}

}  // namespace
}  // namespace pellido
