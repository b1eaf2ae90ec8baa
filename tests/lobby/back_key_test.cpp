// The device back key on each lobby screen: full screens switch to where they belong, the home screen asks to leave.
#include "foundation/ui/ui_manager.h"
#include "support/game.h"
#include "support/lobby_stage.h"
#include "support/screen_stage.h"

namespace pellido {
namespace {

TEST(BackKeyTest, EachLobbyScreenSendsTheBackKeyWhereItBelongs) {
  Game game;
  UIManager& ui = PlayToTheLobby(game);
  CloseFirstVisitRewards(game);
  const auto settle = [&game] { game.RunFor(0.6f); };

  struct Route {
    ePanelId from, to;
  };
  constexpr Route kRoutes[] = {
      {ePanelId::Shop, ePanelId::Lobby},
      {ePanelId::Growth, ePanelId::Lobby},
      {ePanelId::EquipmentSelect, ePanelId::Lobby},
      {ePanelId::Setting, ePanelId::Lobby},
      {ePanelId::FloorSelect, ePanelId::Lobby},
      {ePanelId::Skin, ePanelId::EquipmentSelect},
      {ePanelId::Merge, ePanelId::EquipmentSelect},
  };
  for (const Route& route : kRoutes) {
    ui.OpenPanel(route.from);
    settle();
    ASSERT_EQ(ui.GetNowPanelId(), route.from) << NameOf(route.from);
    game.Back();
    settle();
    EXPECT_EQ(ui.GetNowPanelId(), route.to) << NameOf(route.from);
    // A switch starts a stack of its own: nothing of the screen left is still stacked beneath.
    EXPECT_EQ(ui._StackPanelId, std::vector{route.to}) << NameOf(route.from);
    ui.OpenPanel(ePanelId::Lobby);
    settle();
  }

  game.Back();
  settle();
  EXPECT_EQ(ui._StackPanelId, (std::vector{ePanelId::Lobby, ePanelId::Exit}));
}

}  // namespace
}  // namespace pellido
