// One day of an attendance series: its number, its rewards and, once claimed, a stamp. Highlighted days wear their
// theme's bright colours and a passing shine.
#pragma once

#include "foundation/data/meta_data.h"
#include "foundation/ui/kit.h"

namespace pellido {

class UIAttendanceCell : public Component {
 public:
  static constexpr Vec2 kSize{128, 280};

  explicit UIAttendanceCell(Vec2 size = kSize);

  // In drawing order.
  Image& _BackgroundImage;
  Image& _DayImage;
  Text& _DayText;
  Node& _ProductParent;
  Shine& _Shine;
  Node& _AttendObject;
  // By theme.
  std::vector<Color> _BasicBackgroundColor, _BasicDayImageColor, _BasicDayTextColor;
  std::vector<Color> _HighlightBackgroundColor, _HighlightDayImageColor, _HighlightDayTextColor;

  void SetAttendance(const AttendanceData& data);
  void SetColor(bool isHighlight, int theme);
  void CheckAttend(bool isAttend) { _AttendObject.SetShown(isAttend); }

 private:
  float rewardSize_;
};

// The claim both attendance screens make: the day is marked at once, and the rewards wait for the screen's fade-in.
void ClaimAttendance(int type, const AttendanceData& next);

}  // namespace pellido
