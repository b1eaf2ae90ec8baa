#include "event/ui_event_map.h"
#include "event/ui_event_surgery_panel.h"
#include "event/ui_tile_map.h"
#include "gallery/gallery.h"
#include "lobby/home/ui_lobby_panel.h"

namespace pellido {
namespace {

void OpenBoard(GalleryGame& game) {
  UILobbyPanel& lobby = *game.ui.GetUIPanel<UILobbyPanel>(ePanelId::Lobby);
  game.RunUntil([&] { return game.CanTap(lobby._EventButton.node()); });
  game.Tap(lobby._EventButton.node());
  game.Settle(0.6f);
  // The help pages open by themselves on a first visit: read them through.
  if (game.ui.GetNowPanelId() == ePanelId::EventTutorial) {
    SnapPanel(game, ePanelId::EventTutorial);
    for (int page = 1; page < 3; ++page) {
      game.Tap(Format("EventTutorial/Window/Body/Page{0}/Next", page));
      game.Settle(0.4f);
      SnapPanel(game, ePanelId::EventTutorial, Format("Page{0}", page + 1));
    }
    game.Tap("EventTutorial/Window/Body/Page3/Done");
    game.Settle(0.4f);
  }
  game.Tap("EventMission/ToBoard");
  game.Settle(0.6f);
}

}  // namespace

// The event board: a fresh board, then one dug a while with a germ caught, the X-ray lit, a tool held down.
TEST(Gallery, EventBoard) {
  GalleryGame game;
  game.wallet._EventSaveData.AddItemAmount(0, 12);
  game.wallet._EventSaveData.AddItemAmount(1, 3);
  OpenBoard(game);
  SnapPanel(game, ePanelId::EventSurgery);

  auto& board = *game.ui.GetUIPanel<UIEventSurgeryPanel>(ePanelId::EventSurgery);
  EventSaveData& event = game.wallet._EventSaveData;
  // Dig out the first germ and a few cells around the board.
  const EventEnemyPosition first = event.SurgeryEnemy.front();
  for (int dx = 0; dx < static_cast<int>(first.Size.x); ++dx) {
    for (int dy = 0; dy < static_cast<int>(first.Size.y); ++dy)
      event.SurgeryTileMap[static_cast<int>(first.Position.x) + dx].Depth[static_cast<int>(first.Position.y) + dy] = 0;
  }
  for (int x = 0; x < 3; ++x) event.SurgeryTileMap[x].Depth[0] = 0;
  EventSurgeryMethod::ClickTileEnemy();
  EventSurgeryMethod::HintEnemy();
  event.CurrentEventMovement = EventSurgeryMethod::GetStageMovement() - 4;
  board.Refresh(false);
  board._TileMap._TileMap[2][2]->OnLongClick();
  game.Settle(0.3f);
  SnapPanel(game, ePanelId::EventSurgery, "Dug");
  board._TileMap.TileExit();

  // A scalpel's dig mid-effect, the X-ray mid-scan, and the drape over the next board.
  for (int x = 0, tapped = 0; x < EventSurgeryMethod::GetTileMapWidth() && !tapped; ++x) {
    for (int y = EventSurgeryMethod::GetTileMapHeight() - 1; y >= 0 && !tapped; --y) {
      if (EventSurgeryMethod::GetPositionDepth(x, y) == 0) continue;
      game.Tap(board._TileMap._TileMap[x][y]->node());
      tapped = 1;
    }
  }
  game.RunFor(0.2f);
  SnapPanel(game, ePanelId::EventSurgery, "Effect");
  game.Settle(0.6f);
  board._Xray.Show();
  game.RunFor(0.5f);
  SnapPanel(game, ePanelId::EventSurgery, "Xray");
  board._Xray.Hide();
  event.ResetTileMap(event.CurrentEventStage + 1);
  board.ResetTileMap();
  board.Refresh(true);
  game.RunFor(0.8f);
  SnapPanel(game, ePanelId::EventSurgery, "Cover");
  game.RunFor(1.5f);
  game.Settle();
  SnapPanel(game, ePanelId::EventSurgery, "NextStage");

  game.Tap("EventSurgery/RewardInfo");
  game.Settle(0.5f);
  SnapPanel(game, ePanelId::EventRewardBoxInfo);
  game.ui.ReturnAddedPanel();
  game.Settle(0.4f);

  // A later stage's cell opens the tooltip with its board size.
  UIEventMap& map = board._Map;
  const int later = event.CurrentEventStage + 2;
  if (map._Map.contains(later)) {
    game.Tap(map._Map.at(later)->_Button.node());
    game.Settle(0.4f);
    SnapPanel(game, ePanelId::EventTooltip);
  }
}

}  // namespace pellido
