// The attendance screen of one limited campaign type. The lobby tells it the type before opening it, and asks which
// block of the campaign's rows is the current season.
#pragma once

#include "foundation/data/data_manager.h"
#include "foundation/ui/ui_panel.h"

namespace pellido {

class UIAttendanceLimitedPanel : public UIPanel {
 public:
  UIAttendanceLimitedPanel() : UIPanel(ePanelId::AttendanceLimited) {}

  int _AttendanceType = 0;

  void SetAttendance(int type) { _AttendanceType = type; }
  // The position in `rows` of the season on today; the screen itself reckons it from the saved days.
  virtual int GetNowSeason(int /*type*/, const std::vector<const AttendanceData*>& /*rows*/) const { return 0; }
};

}  // namespace pellido
