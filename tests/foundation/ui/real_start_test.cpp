#include "foundation/ui/ui_manager.h"
#include "support/game.h"

namespace pellido {
namespace {

TEST(RealStart, AGuestReachesAReadyScreenManager) {
  Game game;
  game.RunUntil([&] { return game.CanTap("GuestLogin"); });
  game.Tap("GuestLogin");
  game.RunUntil([&] { return game.CanTap("Confirm/Ok"); });
  game.Tap("Confirm/Ok");
  game.RunUntil([] {
    const UIManager* ui = UIManager::FindInstance();
    return ui && ui->_IsPulled();
  });
  const UIManager& ui = *UIManager::FindInstance();
  EXPECT_EQ(ui._StackPanelId, std::vector{ePanelId::Lobby});
  EXPECT_TRUE(ui._Resource.IsShown());
}

}  // namespace
}  // namespace pellido
