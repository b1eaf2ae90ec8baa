#include "foundation/save/game_data_manager.h"
#include "foundation/ui/ui_manager.h"
#include "support/game.h"
#include "support/lobby_stage.h"

namespace pellido {
namespace {

TEST(LobbyGameTest, ANewPlayerArrivesInTheLobbyAndItsButtonsAnswer) {
  Game game;
  SignInAsNewGuest(game);
  game.RunUntil(IsRouted, 60);
  const UIManager& ui = UIManager::getInstance();
  EXPECT_EQ(ui._StackPanelId.front(), ePanelId::Lobby);
  EXPECT_EQ(GameDataManager::getInstance()._TutorialData.PrologLevel, 6);
  EXPECT_TRUE(game.IsShown("Lobby/Pellido/Figure"));
  EXPECT_TRUE(game.IsShown("LobbyBar/Tabs/Tab2"));

  // The server's dated gift is paid first, in the reward list; Start waits for it.
  game.RunUntil([&] { return game.CanTap("Reward/Confirm"); });
  EXPECT_EQ(GameDataManager::getInstance().GetElement(eItem::Gem), 100);
  game.Tap("Reward/Confirm");
  CloseFirstAttendance(game);
  game.RunFor(1);

  // The settings tab opens its screen, and Back leads home again.
  game.Tap("LobbyBar/Tabs/Tab4");
  game.RunFor(0.5f);
  EXPECT_EQ(ui.GetNowPanelId(), ePanelId::Setting);
  game.Back();
  game.RunFor(0.5f);
  EXPECT_EQ(ui.GetNowPanelId(), ePanelId::Lobby);

  // The top bar's currencies lead into the shop, and its energy into the refill popup.
  game.RunFor(3);
  for (const char* plus : {"Resource/Gold/Plus", "Resource/Gem/Plus"}) {
    game.Tap(plus);
    game.RunFor(0.5f);
    EXPECT_EQ(ui.GetNowPanelId(), ePanelId::Shop) << plus;
  }
  game.Tap("Resource/Ap/Plus");
  game.RunFor(0.5f);
  EXPECT_EQ(ui.GetNowPanelId(), ePanelId::PurchaseAp);
}

TEST(LobbyGameTest, StartGoesIntoARunOnTheSelectedFloorForItsEnergy) {
  Game game;
  SignInAsNewGuest(game);
  game.RunUntil(IsRouted, 60);
  CloseFirstVisitRewards(game);
  game.RunFor(1);
  game.Tap("Lobby/StartArea/Start");
  game.RunFor(0.5f);
  EXPECT_EQ(UIManager::getInstance().GetNowPanelId(), ePanelId::Ingame);
  EXPECT_EQ(GameDataManager::getInstance()._SaveData.Ap, 25);
}

// On this machine's own services, whose first start seeds a welcome mail.
TEST(LobbyGameTest, TheInboxButtonWearsARedDotWhileMailWaits) {
  Game game;
  game.RunUntil([&] { return game.CanTap("GuestLogin"); });
  game.Tap("GuestLogin");
  game.RunUntil([&] { return game.CanTap("Confirm/Ok"); });
  game.Tap("Confirm/Ok");
  SkipTheFirstStory(game);
  game.RunUntil(IsRouted, 60);
  CloseFirstVisitRewards(game);
  EXPECT_TRUE(game.IsShown("Lobby/RightButtons/InboxButton/Face/Alert/Dot"));
}

}  // namespace
}  // namespace pellido
