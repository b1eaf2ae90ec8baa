/*
 * Runs the event missions screen from its showing until it is left. OnShown checks the season,
 * counts the login, fills the list and starts two routines: one keeps the countdown and watches
 * for a new day, the other opens the help pages after the fade. Refresh rebuilds the rows from the
 * saved missions, and the cells call it again after a claim or an advert. listedDay_ ties the list
 * to the daily reset it was made from, and a difference from the save triggers the rebuild.
 */
#include "event/ui_event_mission_panel.h"

#include "event/ui_event_mission_cell.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/utilities.h"
#include "foundation/save/daily_time_manager.h"
#include "foundation/save/game_data_manager.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/ui/ui_scroll_view.h"
#include "lobby/home/ui_lobby_panel.h"

namespace pellido {
namespace {

constexpr const char* kSeasonDatePattern = "yyyy/MM/dd HH:mm:ss";

GameDataManager& Save() { return GameDataManager::getInstance(); }

// Null when the saved season has no table row; Refresh then leaves the date text as it is.
const EventSurgerySeasonData* CurrentSeason() {
  return DataManager::getInstance()._DicEventSurgerySeasonData->Find(Save()._EventSaveData.CurrentEventSeason);
}

}  // namespace

UIEventMissionPanel::UIEventMissionPanel()
    : UIPanel(ePanelId::EventMission, ePanelType::Panel),
      view_(BuildEventMissionPanelView(node())),
      _SeasonDateText(view_.seasonDate),
      _DailyTimerText(view_.dailyTimer),
      _ContentScrollView(view_.list),
      _ContentTransform(view_.list.content()),
      scroll_(view_.list.node().Add<UIScrollView>()) {}

void UIEventMissionPanel::Initialize() {
  view_.toBoard.SetListener([this] { OpenEventSurgery(); });
  view_.help.SetListener([this] { OpenEventTutorial(); });
}

// The login is counted before Refresh so that the list already shows it. Refresh in turn must come
// before UpdateRoutine, because it sets listedDay_; with an old value there the routine would take
// it for a new day and count the login twice.
void UIEventMissionPanel::OnShown() {
  if (LeaveWithoutSeason()) return;
  Save().AddMissionValue(eEventMission::GameLogin, 1);
  Refresh();
  Start(UpdateRoutine());
  Start(WaitForFadeTime());
}

// True means the way back to the lobby has been started and the caller must stop. Both a season of
// 0 and one without a table row count as none.
bool UIEventMissionPanel::LeaveWithoutSeason() {
  if (Save()._EventSaveData.CurrentEventSeason != 0 && CurrentSeason()) return false;
  Start(ReturnToLobby());
  return true;
}

// A screen switch waits for the opening fade, which refuses it meanwhile.
Routine UIEventMissionPanel::ReturnToLobby() {
  co_await Until([this] { return !_IsSequence; });
  UIManager::getInstance().OpenPanel(ePanelId::Lobby);
}

void UIEventMissionPanel::Refresh() {
  if (const EventSurgerySeasonData* season = CurrentSeason()) {
    _SeasonDateText.SetLiteral(Format("KST {0} ~ {1}", season->StartDate.ToString(kSeasonDatePattern),
                                      season->EndDate.ToString(kSeasonDatePattern)));
  }
  RefreshCells();
  scroll_.ScrollResetPosition();
}

// Works on its own copy, so the saved missions keep their order. For example, 3 of 4 (0.75) comes
// before 1 of 2 (0.5), and a claimed mission goes last however full it is.
std::vector<EventMissionSaveData> UIEventMissionPanel::Sorted(std::vector<EventMissionSaveData> missions) {
  const auto ratio = [](const EventMissionSaveData& mission) {
    // A target of zero or less counts as full, which also avoids the division.
    return mission.AchieveCondition > 0 ? float(mission.AchieveValue) / float(mission.AchieveCondition) : 1.f;
  };
  const auto complete = [](const EventMissionSaveData& mission) {
    return mission.AchieveValue >= mission.AchieveCondition;
  };
  std::ranges::stable_sort(missions, [&](const EventMissionSaveData& a, const EventMissionSaveData& b) {
    if (a.IsAchieve != b.IsAchieve) return !a.IsAchieve;
    if (ratio(a) != ratio(b)) return ratio(a) > ratio(b);
    return complete(a) && !complete(b);
  });
  return missions;
}

void UIEventMissionPanel::RefreshCells() {
  Utilities::ClearChildObject(_ContentTransform, 0);
  // Noted on every rebuild, so that UpdateRoutine reacts once to each change of day.
  listedDay_ = Save()._SaveData.DailyUpdate;
  std::vector<EventMissionSaveData> missions;
  for (const auto& [index, mission] : Save()._EventMissions) missions.push_back(mission);
  const TableOf<EventSurgeryMissionData>& rows = DataManager::getInstance()._DicEventSurgeryMissionData;
  int listed = 0;
  for (const EventMissionSaveData& mission : Sorted(std::move(missions))) {
    const EventSurgeryMissionData* row = rows.Find(mission.Index);
    // Missions without a table row, or with status 0, are left out.
    if (!row || row->Status == 0) continue;
    Spawn<UIEventMissionCell>(_ContentTransform, "MissionCell").SetCell(mission);
    ++listed;
  }
  // Counts the rows really spawned: the notice also appears when missions are saved but all of
  // them were skipped.
  view_.empty.node().SetShown(listed == 0);
  _ContentTransform.RebuildLayout();
}

// Each goes only where the screen exists in this build.
void UIEventMissionPanel::OpenEventSurgery() {
  UIManager& ui = UIManager::getInstance();
  if (ui.GetUIPanel<UIPanel>(ePanelId::EventSurgery)) ui.OpenPanel(ePanelId::EventSurgery);
}

void UIEventMissionPanel::OpenEventTutorial() {
  UIManager& ui = UIManager::getInstance();
  if (ui.GetUIPanel<UIPanel>(ePanelId::EventTutorial)) ui.AddPanel(ePanelId::EventTutorial);
}

// The timer, and the day's turn while the screen is open: the missions listed are gone then, so the fresh ones take
// their place; with the season over the screen has nothing left to show.
Routine UIEventMissionPanel::UpdateRoutine() {
  // The countdown and the day check wait until the server is ready.
  co_await Until(UILobbyPanel::IsServerInited);
  // The loop ends when the screen is hidden, and the next OnShown starts a new one.
  while (node().IsShown()) {
    if (Save()._SaveData.DailyUpdate != listedDay_) {
      // Checked before anything is counted or listed for the new day, as the season may have ended
      // with the old one.
      if (LeaveWithoutSeason()) co_return;
      // The player is here on the new day: its login counts as a showing would.
      Save().AddMissionValue(eEventMission::GameLogin, 1);
      Refresh();
    }
    const TimeSpan left = DailyTimeManager::GetDailyRemainTime();
    // Each part has two digits: 5 h 7 min 9 s reads "05:07:09".
    _DailyTimerText.SetLiteral(Format("{0:00}:{1:00}:{2:00}", left.Hours(), left.Minutes(), left.Seconds()));
    co_await NextFrame();
  }
}

Routine UIEventMissionPanel::WaitForFadeTime() {
  co_await Until([this] { return !_IsSequence; });
  // The flag is only read here, so the help pages come up at each showing for as long as it stays
  // false.
  if (!Save()._EventSaveData.IsActiveTutorial) OpenEventTutorial();
}

bool UIEventMissionPanel::DeviceBack() {
  // False reports the press as not handled.
  if (!IsDeviceBackAble()) return false;
  UIManager::getInstance().OpenPanel(ePanelId::Lobby);
  return true;
}

}  // namespace pellido
