/*
 * Builds the missions popup and keeps its one list in step with the save for both tabs. A tab
 * press or a claim ends in Refresh, which rebuilds the cells in sorted order and then sets the
 * tabs, the timer and the list's size from isAchievementView. Beside it runs a routine, started at
 * each showing, that writes the time left in the day and closes the popup once the saved reset day
 * changes.
 */
#include "lobby/missions/ui_mission_panel.h"

#include "foundation/data/data_manager.h"
#include "foundation/data/utilities.h"
#include "foundation/save/daily_time_manager.h"
#include "foundation/ui/alert_manager.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/ui/ui_scroll_view.h"
#include "lobby/home/ui_lobby_panel.h"
#include "lobby/missions/ui_mission_cell.h"

namespace pellido {
namespace {

constexpr Vec2 kWindow{1000, 1480};
constexpr Vec2 kTab{420, 120};
constexpr float kTabY = 560;
constexpr float kTimerY = 460;
constexpr Vec2 kList{940, 1000};
constexpr float kListY = -130;     // clear of the reset line above it
constexpr float kTimerBand = 110;  // the achievements have no reset: their list rises into its place

GameDataManager& Save() { return GameDataManager::getInstance(); }

// Unclaimed first, then the fuller, then the complete; equal records keep the saved order.
std::vector<MissionSaveData> Sorted(std::vector<MissionSaveData> records) {
  // A target of nothing (only a damaged save holds one) counts as full, as its bar shows it, so that no ratio is NaN.
  const auto ratio = [](const MissionSaveData& record) {
    return record.AchieveCondition > 0 ? float(record.AchieveValue) / float(record.AchieveCondition) : 1.f;
  };
  // Unclaimed records at 4/10, 10/10 and 9/10 with a claimed 5/5 come out as 10/10, 9/10, 4/10 and
  // last the claimed one.
  std::ranges::stable_sort(records, [&](const MissionSaveData& a, const MissionSaveData& b) {
    if (a.IsAchieve != b.IsAchieve) return !a.IsAchieve;
    if (ratio(a) != ratio(b)) return ratio(a) > ratio(b);
    // Reached only when the ratios are equal. Two records that agree here too compare as false
    // both ways, which the sort needs to treat them as equal.
    return a.IsComplete() && !b.IsComplete();
  });
  return records;
}

}  // namespace

UIMissionPanel::UIMissionPanel()
    : UIPanel(ePanelId::Mission),
      window_(Kit::AddWindow(node(), kWindow, "Meta/Mission_Title", Tone::Sun)),
      _DailyMissionButton(Kit::AddTab(window_.body, "DailyTab", {-kTab.x / 2 - 10, kTabY}, kTab, "Meta/Mission_Daily")),
      _AchievementButton(
          Kit::AddTab(window_.body, "AchievementTab", {kTab.x / 2 + 10, kTabY}, kTab, "Meta/Mission_Achievement")),
      _ButtonTextColors{Palette::Mist, Palette::Paper},
      _DailyMissionTimer(window_.body.AddChild("Timer", {0, kTimerY}, {600, 64})),
      _DailyMissionTimerText(
          Kit::AddLabel(_DailyMissionTimer, "Text", TextStyles::Heading.Sized(40), {30, 0}, {520, 60})),
      _ContentScrollView(Kit::AddList(window_.body, "List", {0, kListY}, kList, 14)),
      _ContentTransform(_ContentScrollView.content()),
      scroll_(_ContentScrollView.node().Add<UIScrollView>()) {
  Kit::AddPicture(_DailyMissionTimer, "Clock", "icon/clock", {-250, 0}, {56, 56});
  // Handed over to the timer node, so that RefreshButtonStates shows and hides it together with
  // the time.
  Kit::AddLabel(window_.body, "Reset", TextStyles::Caption.Aligned(Anchor::Centre), {0, kTimerY - 56},
                {kWindow.x - 120, 44}, "Meta/Mission_Reset")
      .node()
      .SetParent(_DailyMissionTimer);
}

void UIMissionPanel::Initialize() {
  _DailyMissionButton.SetListener([this] { ListingDailyMission(); });
  _AchievementButton.SetListener([this] { ListingAchievement(); });
  window_.close.SetListener([this] { DeviceBackPublic(); });
  window_.dim.SetListener([this] { DeviceBackPublic(); });
}

// Each opening starts on the daily tab. The flag is set directly because ListingDailyMission
// returns without a refresh when that tab is already the current one.
void UIMissionPanel::OnShown() {
  isAchievementView = false;
  Refresh();
  Start(UpdateRoutine());
}

// A cell calls this after a claim and is itself among the cells cleared, so it must not touch its
// own members afterwards. The scroll position is reset last, when the list has its new content and
// size.
void UIMissionPanel::Refresh() {
  RefreshCells();
  RefreshButtonStates();
  AlertManager::getInstance().RefreshListener(eAlert::Home_QuestTapDaily);
  AlertManager::getInstance().RefreshListener(eAlert::Home_QuestTapAchieve);
  scroll_.ScrollResetPosition();
}

void UIMissionPanel::ListingDailyMission() {
  // A press on the open tab must not rebuild the list, as that would also throw away the scroll
  // position.
  if (!isAchievementView) return;
  isAchievementView = false;
  Refresh();
}

void UIMissionPanel::ListingAchievement() {
  if (isAchievementView) return;
  isAchievementView = true;
  Refresh();
}

void UIMissionPanel::RefreshButtonStates() {
  _DailyMissionButton.SetSelected(!isAchievementView);
  _AchievementButton.SetSelected(isAchievementView);
  _DailyMissionButton.label.color = _ButtonTextColors[isAchievementView ? 0 : 1];
  _AchievementButton.label.color = _ButtonTextColors[isAchievementView ? 1 : 0];
  _DailyMissionTimer.SetShown(!isAchievementView);
  Node& list = _ContentScrollView.node();
  const float rise = isAchievementView ? kTimerBand : 0;
  // Moving the centre by half the added height keeps the bottom edge still. For the achievements y
  // goes from -130 to -75 and the height from 1000 to 1110: the bottom stays at -630 while the top
  // rises from 370 to 480.
  list.position.y = kListY + rise / 2;
  list.size.y = kList.y + rise;
}

// Works on copies of the records, so the sorting leaves the order in the save alone.
void UIMissionPanel::RefreshCells() {
  Utilities::ClearChildObject(_ContentTransform, 0);
  std::vector<MissionSaveData> records;
  if (isAchievementView) {
    for (const auto& [kind, record] : Save()._Achievements) records.push_back(record);
  } else {
    for (const auto& [kind, record] : Save()._DailyMissions) records.push_back(record);
  }
  const TableOf<MissionData>& rows = DataManager::getInstance()._DicMissionData;
  for (const MissionSaveData& record : Sorted(std::move(records))) {
    const MissionData* row = rows.Find(record.Index);
    // Tested before the spawn, so a record with no row, or with a row of Status 0, leaves no empty
    // cell in the list.
    if (!row || row->Status == 0) continue;
    Spawn<UIMissionCell>(_ContentTransform, "MissionCell").SetCell(record);
  }
  _ContentTransform.RebuildLayout();
}

// The day is over once the daily reset has run: the records shown are gone, so the popup closes rather than pay for
// them. The clock alone cannot tell, as the time left never falls below nothing.
Routine UIMissionPanel::UpdateRoutine() {
  // The day is noted only after this wait, so a change of DailyUpdate before it is not taken for a
  // reset.
  co_await Until(UILobbyPanel::IsServerInited);
  const std::string openedOn = Save()._SaveData.DailyUpdate;
  while (node().IsShown()) {
    if (Save()._SaveData.DailyUpdate != openedOn) {
      // ReturnAddedPanel is not told which panel to close, so the routine waits until this popup
      // is the current one; with a reward still open above it, the wrong panel would leave.
      co_await Until([] { return UIManager::getInstance().GetNowPanelId() == ePanelId::Mission; });
      UIManager::getInstance().ReturnAddedPanel();
      co_return;
    }
    if (!isAchievementView) {
      const TimeSpan left = DailyTimeManager::GetDailyRemainTime();
      _DailyMissionTimerText.SetLiteral(Format("{0:00}:{1:00}:{2:00}", left.Hours(), left.Minutes(), left.Seconds()));
    }
    co_await NextFrame();
  }
}

}  // namespace pellido
