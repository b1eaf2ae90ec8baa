// The regular attendance: a cycle of days, one claimed by itself on each new server day the screen is shown.
#pragma once

#include "foundation/ui/kit.h"
#include "foundation/ui/ui_panel.h"
#include "lobby/attendance/ui_attendance_cell.h"

namespace pellido {

class UIAttendanceRegularPanel : public UIPanel {
  Kit::Window window_;  // built first: the fields below are parts of it

 public:
  static constexpr int kDays = 28;  // four weeks, a row each
  static constexpr int kColumns = 7;

  UIAttendanceRegularPanel();

  std::vector<UIAttendanceCell*> _AttendanceCells;

  void Initialize() override;
  void RefreshAttendance();

 protected:
  void OnShown() override;

 private:
  Routine CheckAttendanceRoutine();
};

}  // namespace pellido
