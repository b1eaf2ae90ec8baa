#include "event/ui_event_mission_panel.h"
#include "gallery/gallery.h"
#include "lobby/home/ui_lobby_panel.h"

namespace pellido {

// The event missions: a fresh day with the login counted, then one mission claimed and another ready to claim.
TEST(Gallery, Event) {
  GalleryGame game;
  // The help pages, which open over the list on a season's first visit, have their own pages.
  game.wallet._EventSaveData.IsActiveTutorial = true;
  UILobbyPanel& lobby = *game.ui.GetUIPanel<UILobbyPanel>(ePanelId::Lobby);
  game.RunUntil([&] { return game.CanTap(lobby._EventButton.node()); });
  game.Tap(lobby._EventButton.node());
  game.Settle(0.6f);
  SnapPanel(game, ePanelId::EventMission);

  auto& missions = game.wallet._EventMissions;
  for (auto& [index, mission] : missions) {
    const auto kind = static_cast<eEventMission>(mission.GetIndexType());
    if (kind == eEventMission::GameLogin) mission.IsAchieve = true;
    if (kind == eEventMission::KillEnemyCount) mission.AchieveValue = mission.AchieveCondition;
    if (kind == eEventMission::UseAp) mission.AchieveValue = mission.AchieveCondition / 2;
  }
  game.ui.GetUIPanel<UIEventMissionPanel>(ePanelId::EventMission)->Refresh();
  game.Settle(0.3f);
  SnapPanel(game, ePanelId::EventMission, "Progress");
}

}  // namespace pellido
