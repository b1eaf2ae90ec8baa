/*
 * Walks from the lobby through its side screens in one long session and saves a picture of each.
 * Every screen is closed again before the next is opened, because the buttons tapped are the
 * lobby's own. Progress is written into the save just before the screen that shows it. The winter
 * campaign also needs its dates moved, which a scoped object does to the shared tables and takes
 * back.
 */
#include "foundation/data/data_manager.h"
#include "foundation/save/daily_time_manager.h"
#include "gallery/gallery.h"
#include "lobby/attendance/ui_attendance_limited_panel.h"
#include "lobby/floors/ui_floor_reward_cell.h"
#include "lobby/floors/ui_floor_select_panel.h"
#include "lobby/home/ui_lobby_panel.h"

namespace pellido {
namespace {

UILobbyPanel& Lobby(GalleryGame& game) { return *game.ui.GetUIPanel<UILobbyPanel>(ePanelId::Lobby); }

void Close(GalleryGame& game) {
  game.ui.ReturnAddedPanel();
  game.Settle();
}

// The winter campaign, moved so that it runs on the gallery's day as it runs on its own second week: both blocks on
// sale. The tables are put back when the page is done.
class CampaignOnGalleryDay {
 public:
  // Date() drops the time of day, so the shift is in whole days and each row keeps its distance
  // from ownDay: one that starts 7 days before it now starts 7 days before the gallery's day. Rows
  // of other types stay as they are.
  explicit CampaignOnGalleryDay(int type) : rows_(DataManager::getInstance()._DicAttendanceData), saved_(rows_) {
    const DateTime ownDay = DateTime::From(2026, 12, 29);
    const TimeSpan shift = ServerNow().Date() - ownDay;
    for (auto& [index, row] : rows_) {
      if (row.Type != type) continue;
      row.StartDate = row.StartDate + shift;
      row.EndDate = row.EndDate + shift;
    }
  }
  ~CampaignOnGalleryDay() { rows_ = saved_; }
  // A copy would put the tables back at its own end, while the first object still needs them
  // moved.
  CampaignOnGalleryDay(const CampaignOnGalleryDay&) = delete;
  CampaignOnGalleryDay& operator=(const CampaignOnGalleryDay&) = delete;

 private:
  // A reference to the game's own table, so the panels see the moved dates. It must stay declared
  // above saved_, which is copied from it before any row is changed.
  TableOf<AttendanceData>& rows_;
  TableOf<AttendanceData> saved_;
};

void CloseRewards(GalleryGame& game) {
  game.RunUntil([&] { return game.CanTap("Reward/Confirm"); }, 5);
  game.Tap("Reward/Confirm");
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
  auto& floors = *game.ui.GetUIPanel<UIFloorSelectPanel>(ePanelId::FloorSelect);
  floors._ScrollSnap.GoTo(1);
  game.Settle(1);
  SnapPanel(game, ePanelId::FloorSelect, "Cured");
  game.Tap("FloorSelect/Back");
  game.Settle();

  // The floors were changed in the save after the lobby was first shown, so its chests are brought
  // up to date before one is picked.
  Lobby(game).RefreshFloor();
  game.Step();
  // Takes the first idle chest and stops. With no idle chest the loop passes without a picture.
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
  // The campaign's fourth day, three claimed: the screen claims it as it opens.
  {
    constexpr int kWinter = 1;
    // Lives to the end of this block, so both visits below see the moved dates and the screens
    // after it see the old ones.
    const CampaignOnGalleryDay campaign(kWinter);
    AttendanceSaveData& attendance = game.wallet._AttendanceData;
    attendance.SetAttendIndex(kWinter, 1003);
    // Yesterday as the last visit leaves today's gift open. The first visit claims it, so the date
    // is set back once more before the second.
    attendance.SetLastAttendDate(kWinter, ServerNow().AddDays(-1));
    auto& limited = *game.ui.GetUIPanel<UIAttendanceLimitedPanel>(ePanelId::AttendanceLimited);
    limited.SetAttendance(kWinter);
    game.ui.AddPanel(ePanelId::AttendanceLimited);
    game.Settle(0.5f);
    SnapPanel(game, ePanelId::AttendanceLimited, "Reward");
    CloseRewards(game);
    SnapPanel(game, ePanelId::AttendanceLimited);
    Close(game);
    // The first week done yesterday: today the second week begins.
    attendance.SetAttendIndex(kWinter, 1007);
    attendance.SetLastAttendDate(kWinter, ServerNow().AddDays(-1));
    game.ui.AddPanel(ePanelId::AttendanceLimited);
    game.Settle(0.5f);
    CloseRewards(game);
    SnapPanel(game, ePanelId::AttendanceLimited, "SecondWeek");
    Close(game);
  }

  // One mission has reached its goal and waits to be claimed, the next counts as claimed already,
  // so one picture shows both states.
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

  // With every other screen closed, going back from the lobby itself brings up the farewell.
  game.Back();
  game.Settle(0.8f);
  SnapPanel(game, ePanelId::Exit);
}

}  // namespace pellido
