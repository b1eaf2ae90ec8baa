// The saved state as a player meets it: through the start-up, a minimised window and a killed process.
#include "foundation/save/game_data_manager.h"
#include "foundation/ui/ui_manager.h"
#include "support/fake_services.h"
#include "support/game.h"

namespace pellido {
namespace {

void SignInAsGuest(Game& game) {
  game.RunUntil([&] { return game.CanTap("GuestLogin") || InMainScene(); });
  if (InMainScene()) return;
  game.Tap("GuestLogin");
  game.RunUntil([&] { return game.CanTap("Confirm/Ok"); });
  game.Tap("Confirm/Ok");
  game.RunUntil(InMainScene);
}

TEST(SavedStatePlayTest, ProgressSurvivesAMinimisedWindowAndAKilledProcess) {
  Game game;
  SignInAsGuest(game);
  GameDataManager& data = GameDataManager::getInstance();
  ASSERT_TRUE(GameDataManager::_IsPulled());
  game.RunUntil([&] { return !data._SaveData.DailyUpdate.empty(); }, 3);  // the first daily check

  const int gold = data._SaveData.Gold + 500;  // over whatever the lobby's first-visit gifts paid
  data.AddItem(eItem::Gold, 500, eGAEventId::Debug);
  data.AddItem(Item(eItem::Skin, 1, 1002, 1), eGAEventId::Debug);
  game.app().SetPaused(true);  // minimising saves
  game.app().SetPaused(false);
  game.KillAndRelaunch();

  SignInAsGuest(game);
  GameDataManager& again = GameDataManager::getInstance();
  EXPECT_EQ(again._SaveData.Gold, gold);
  EXPECT_THAT(again._UnlockedSkins, testing::Contains(1002));
  EXPECT_EQ(again._TutorialData.FirstStart, 1);
}

TEST(SavedStatePlayTest, AFirstStartAndEveryChangeOfGoldOrGemsAreReported) {
  Game game;
  fakes::Services& fakes = fakes::InstallFakeServices();
  SignInAsGuest(game);
  EXPECT_TRUE(fakes.gameAnalytics->Has("FirstStart"));
  GameDataManager& data = GameDataManager::getInstance();
  fakes.gameAnalytics->resourceEvents.clear();
  data.AddItem(eItem::Gold, 300, eGAEventId::FloorReward);
  data.AddItem(eItem::Gem, -1, eGAEventId::ShopPurchase);
  data.AddItem(eItem::ScrollTopPart, 2, eGAEventId::FloorReward);
  data.AddItem(Item(eItem::Skin, 1, 1002, 1), eGAEventId::ShopPurchase);
  EXPECT_EQ(fakes.gameAnalytics->resourceEvents.size(), 2u);
  EXPECT_TRUE(fakes.gameAnalytics->Has("Skin:Unlock:1002"));
}

TEST(SavedStatePlayTest, TheFirstDailyUpdateBeforeTheMainSceneMakesNoScreenManager) {
  Game game;
  // Sign-in and the first daily update happen while the start-up scene is up.
  game.RunUntil([&] { return game.CanTap("GuestLogin"); });
  game.Tap("GuestLogin");
  game.RunUntil([&] { return game.CanTap("Confirm/Ok"); });
  game.Tap("Confirm/Ok");
  game.RunUntil([] { return GameDataManager::_IsPulled(); });
  GameDataManager& data = GameDataManager::getInstance();
  // What a daily update and a grant call upon outside the main scene: badges, the level-up panel, a toast.
  data.DailyUpdateData();
  data.AddItem(eItem::Exp, 100000, eGAEventId::Debug);
  data.SetNickname("x");
  EXPECT_FALSE(InMainScene());
  EXPECT_TRUE(Scenes().FindAll<UIManager>().empty());

  game.RunUntil(InMainScene);
  game.RunUntil([] { return UIManager::FindInstance() && UIManager::FindInstance()->_IsPulled(); });
  EXPECT_EQ(Scenes().FindAll<UIManager>().size(), 1u);
}

}  // namespace
}  // namespace pellido
