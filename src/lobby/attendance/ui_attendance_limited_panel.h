// The attendance screen of one limited campaign type: seven days a block, in the campaign's theme. The lobby tells it
// the type before opening it, and asks which block of the campaign's rows is the current one.
#pragma once

#include "foundation/data/data_manager.h"
#include "foundation/ui/kit.h"
#include "foundation/ui/ui_panel.h"
#include "lobby/attendance/ui_attendance_cell.h"

namespace pellido {

struct UIAttendanceLimitedView {
  Kit::Window window;
  Image &background, &pattern, &bottom, &gradient, &title, &pellido;
  Text &name, &timer;
  std::vector<UIAttendanceCell*> cells;
  std::vector<Node*> decoFront, decoBack;
};

class UIAttendanceLimitedPanel : public UIPanel {
  UIAttendanceLimitedView view_;  // built first: the fields below are parts of it

 public:
  static constexpr int kBlockDays = 7;
  static constexpr int kThemeCount = 2;

  UIAttendanceLimitedPanel();

  int _AttendanceType = 0;
  Text& _TitleText;
  Text& _TimerText;
  std::vector<UIAttendanceCell*> _AttendanceCells;
  Image& _BackgroundImage;
  Image& _BackgroundImage_Pattern;
  Image& _BackgroundImage_Bottom;
  Image& _BackgroundImage_Gradient;
  std::vector<Color> _BackgroundColor_0, _BackgroundColor_1, _BackgroundColor_2;
  Image& _TitleImage;
  std::vector<const Sprite*> _TitleSprite;
  Image& _PellidoImage;
  std::vector<const Sprite*> _PellidoSprite;
  std::vector<Node*> _DecoFront, _DecoBack;

  void Initialize() override;
  void SetAttendance(int type) { _AttendanceType = type; }
  // The position in `rows` of the block to show: the one of the last claim until it is finished, then the next.
  static int GetNowSeason(int attendType, const std::vector<const AttendanceData*>& datas);
  void RefreshAttendance();
  void RefreshTheme(int theme);

 protected:
  void OnShown() override;

 private:
  Routine CheckAttendanceRoutine();
};

}  // namespace pellido
