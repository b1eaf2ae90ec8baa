#include "foundation/save/game_data_manager.h"
#include "foundation/ui/ui_manager.h"
#include "story/tutorial_manager.h"
#include "support/battle_tutorial_play.h"

namespace pellido {
namespace {

using namespace BattleTutorialPlay;

TEST(BattleTutorialTest, ANewPlayerPlaysTheBattleTutorialToTheLobby) {
  Game game;
  SignInAsGuest(game);
  RestartAt(game, 2);
  EXPECT_TRUE(Tutorial()._IsTutorial);
  EXPECT_EQ(UIManager::getInstance().GetNowPanelId(), ePanelId::Ingame);

  PlayStep2(game);
  PlayStep3(game, 10100201);
  PlayStep4(game);
  PlayStep5(game, 10100106);

  game.RunUntil([] { return SavedStep() == 6; }, 5);
  EXPECT_FALSE(Tutorial()._IsTutorial);
  EXPECT_EQ(UIManager::getInstance().GetNowPanelId(), ePanelId::Lobby);
  EXPECT_EQ(GameDataManager::getInstance()._SaveData.SelectedFloor, 1);
}

}  // namespace
}  // namespace pellido
