#include "foundation/data/data_manager.h"
#include "foundation/save/game_data_manager.h"
#include "foundation/ui/ui_manager.h"
#include "lobby/equipment/equipment_rules.h"
#include "support/game.h"
#include "support/lobby_stage.h"

namespace pellido {
namespace {

class EquipmentGame : public ::testing::Test {
 protected:
  EquipmentGame() {
    SignInAsNewGuest(game);
    CloseFirstVisitRewards(game);
  }

  GameDataManager& save() const { return GameDataManager::getInstance(); }
  UIManager& ui() const { return UIManager::getInstance(); }

  Equipment Give(int index, int grade) {
    Equipment piece(DataManager::getInstance()._DicEquipmentData.At(index), grade);
    save().AddEquipment(piece);
    return piece;
  }

  Game game;
};

TEST_F(EquipmentGame, TheCharacterTabOpensTheEquipmentScreen) {
  Give(10201, 1);
  game.Tap("LobbyBar/Tabs/Tab3");
  game.RunFor(1);
  EXPECT_EQ(ui().GetNowPanelId(), ePanelId::EquipmentSelect);
}

}  // namespace
}  // namespace pellido
