/*
 * Plays a guest through the real start-up and expects the lobby as the one open panel, with the
 * resource bar shown.
 */
#include "foundation/ui/ui_manager.h"
#include "support/game.h"
#include "support/screen_stage.h"

namespace pellido {
namespace {

TEST(RealStart, AGuestReachesAReadyScreenManager) {
  Game game;
  const UIManager& ui = PlayToTheLobby(game);
  EXPECT_EQ(ui._StackPanelId, std::vector{ePanelId::Lobby});
  EXPECT_TRUE(ui._Resource.IsShown());
}

}  // namespace
}  // namespace pellido
