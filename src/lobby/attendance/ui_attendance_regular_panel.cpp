/*
 * Lays out the regular series as a grid of days and claims the due one when the screen is shown.
 * OnShown first draws the saved progress, then starts the routine, which marks the next day, waits
 * for the panel's sequence to end, opens the reward panel and draws again. The saved index links
 * the steps: the routine moves it on, and RefreshAttendance turns it into stamps.
 */
#include "lobby/attendance/ui_attendance_regular_panel.h"

#include "foundation/data/data_manager.h"
#include "foundation/save/game_data_manager.h"
#include "foundation/ui/ui_manager.h"

namespace pellido {
namespace {

constexpr float kGap = 10;
constexpr Vec2 kWindow{1040, 1460};
constexpr int kRegularType = 0;

Vec2 GridSize() {
  // Integer division, rounded up so that a part row counts: (28 + 7 - 1) / 7 = 4. The grid is then
  // 7 * 138 - 10 = 956 by 4 * 290 - 10 = 1150.
  const float rows = float((UIAttendanceRegularPanel::kDays + UIAttendanceRegularPanel::kColumns - 1) /
                           UIAttendanceRegularPanel::kColumns);
  return {float(UIAttendanceRegularPanel::kColumns) * (UIAttendanceCell::kSize.x + kGap) - kGap,
          rows * (UIAttendanceCell::kSize.y + kGap) - kGap};
}

}  // namespace

UIAttendanceRegularPanel::UIAttendanceRegularPanel()
    : UIPanel(ePanelId::AttendanceRegular),
      window_(Kit::AddWindow(node(), kWindow, "Meta/Attendance_Title", Tone::Mint)) {
  Kit::AddLabel(window_.body, "Hint", TextStyles::Caption.Aligned(Anchor::Centre), {0, kWindow.y / 2 - 150},
                {kWindow.x - 120, 50}, "Meta/Attendance_Hint");
  Node& grid = window_.body.AddChild("Days", {0, -40}, GridSize());
  grid.Add<Grid>(kColumns, UIAttendanceCell::kSize, Vec2{kGap, kGap});
  for (int day = 0; day < kDays; ++day)
    _AttendanceCells.push_back(&grid.AddChild("Day" + std::to_string(day + 1)).Add<UIAttendanceCell>());
}

void UIAttendanceRegularPanel::Initialize() {
  window_.close.SetListener([this] { DeviceBackPublic(); });
  window_.dim.SetListener([this] { DeviceBackPublic(); });
}

void UIAttendanceRegularPanel::OnShown() {
  RefreshAttendance();
  Start(CheckAttendanceRoutine());
}

void UIAttendanceRegularPanel::RefreshAttendance() {
  const int attended = GameDataManager::getInstance()._AttendanceData.GetAttendIndex(kRegularType);
  const std::vector<const AttendanceData*> rows = DataManager::getInstance().GetAttendanceRegularList();
  if (rows.empty()) return;
  for (size_t i = 0; i < _AttendanceCells.size(); ++i) {
    UIAttendanceCell& cell = *_AttendanceCells[i];
    // A shorter cycle leaves its extra days out.
    cell.node().SetShown(i < rows.size());
    if (i >= rows.size()) continue;
    cell.SetAttendance(*rows[i]);
    // Once a new cycle has begun the saved index is that of its first day, so the later stamps go
    // away by themselves.
    cell.CheckAttend(attended >= rows[i]->Index);
  }
}

Routine UIAttendanceRegularPanel::CheckAttendanceRoutine() {
  co_await EndOfFrame();
  AttendanceSaveData& attendance = GameDataManager::getInstance()._AttendanceData;
  if (!attendance.IsAttendable(kRegularType)) co_return;
  const int attended = attendance.GetAttendIndex(kRegularType);
  const std::vector<const AttendanceData*> rows = DataManager::getInstance().GetAttendanceRegularList();
  if (rows.empty()) {
    RefreshAttendance();
    co_return;
  }
  // The first day is the answer in three cases: nothing claimed yet, a saved day that is not in
  // the table, and a finished cycle. With days 1 to 28, a saved 28 has no row after it, so day 1
  // is next.
  const AttendanceData* next = rows.front();
  if (attended != 0) {
    const auto last =
        std::ranges::find_if(rows, [attended](const AttendanceData* row) { return row->Index == attended; });
    if (last == rows.end()) {
      // The table changed under a saved day: the cycle starts again rather than stop for good.
      Log::Warning("[Attendance] The saved day {0} is not in the regular series", attended);
    } else if (last + 1 != rows.end()) {
      next = *(last + 1);
    }
  }
  ClaimAttendance(kRegularType, *next);
  const std::vector<Item> rewards = next->Rewards();
  co_await Until([this] { return !_IsSequence; });
  UIManager::getInstance().ProductGiveOpenRewardPanel(rewards, eGAEventId::Attendance, true, "");
  RefreshAttendance();
}

}  // namespace pellido
