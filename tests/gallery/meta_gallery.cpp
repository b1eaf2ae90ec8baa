#include "foundation/data/data_manager.h"
#include "gallery/gallery.h"
#include "lobby/attendance/ui_attendance_limited_panel.h"
#include "lobby/floors/ui_floor_reward_cell.h"
#include "lobby/home/ui_lobby_panel.h"

namespace pellido {
namespace {

UILobbyPanel& Lobby(GalleryGame& game) { return *game.ui.GetUIPanel<UILobbyPanel>(ePanelId::Lobby); }

void Close(GalleryGame& game) {
  game.ui.ReturnAddedPanel();
  game.Settle();
}

}  // namespace

// Floor select, a chest's bubble, both attendance screens, missions, the bag and the farewell.
TEST(Gallery, Meta) {
  GalleryGame game;
  game.wallet._SaveData.UnlockedFloor = 4;
  game.wallet.SetSelectedFloor(4);
  game.Tap("Lobby/FloorHeader/FloorSelect");
  game.Settle(0.6f);
  SnapPanel(game, ePanelId::FloorSelect);
  game.Tap("FloorSelect/Back");
  game.Settle();

  Lobby(game).RefreshFloor();
  game.Step();
  for (UIFloorRewardCell* chest : Lobby(game)._FloorRewards) {
    if (chest->_RewardState != UIFloorRewardCell::eState::Idle) continue;
    game.Tap(chest->node());
    game.Settle();
    SnapPanel(game, ePanelId::FloorRewardTooltip);
    Close(game);
    break;
  }

  game.Tap(Lobby(game)._AttendanceRegularButton.node());
  game.Settle(0.5f);
  SnapPanel(game, ePanelId::AttendanceRegular);
  Close(game);
  // A campaign's screen only while it runs.
  auto* limited = game.ui.GetUIPanel<UIAttendanceLimitedPanel>(ePanelId::AttendanceLimited);
  if (limited && !DataManager::getInstance().GetAttendanceLimitedList(1).empty()) {
    limited->SetAttendance(1);
    game.ui.AddPanel(ePanelId::AttendanceLimited);
    game.Settle(0.5f);
    if (game.CanTap("Reward/Confirm")) {
      game.Tap("Reward/Confirm");
      game.Settle();
    }
    SnapPanel(game, ePanelId::AttendanceLimited);
    Close(game);
  }

  MissionSaveData& useAp = *game.wallet._DailyMissions.Find(eDailyMission::UseAp);
  useAp.AchieveValue = useAp.AchieveCondition;
  game.wallet._DailyMissions.Find(eDailyMission::KillEnemyCount)->IsAchieve = true;
  game.Tap(Lobby(game)._MissionButton.node());
  game.Settle(0.5f);
  SnapPanel(game, ePanelId::Mission);
  game.Tap("Mission/Window/Body/AchievementTab");
  game.Settle();
  SnapPanel(game, ePanelId::Mission, "Achievements");
  Close(game);

  game.Tap(Lobby(game)._InventoryButton.node());
  game.Settle(0.5f);
  SnapPanel(game, ePanelId::Inventory);
  Close(game);

  game.Back();
  game.Settle(0.8f);
  SnapPanel(game, ePanelId::Exit);
}

}  // namespace pellido
