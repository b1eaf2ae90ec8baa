// One held perk in a list: its picture on the background of its kind, and a bar for its level.
// The pause list and the token roulette's results both show perks this way.
#pragma once

#include "foundation/ui/kit.h"
#include "foundation/ui/ui_cell.h"

namespace pellido {

struct PerformanceInfoData;

class UIPausePerformanceCell : public UICell {
 public:
  static constexpr Vec2 kSize{160, 200};

  UIPausePerformanceCell();

  Image& _BackgroundActive;
  Image& _BackgroundPassive;
  Image& _BackgroundSpecial;
  Image& _IconImage;
  Slider& _LevelSlider;

  void SetCell(const PerformanceInfoData& performance);
  // By ePerformanceType: Active, Passive and Special have a background, Bonus none.
  void SetActiveBackgroiund(int type);
};

}  // namespace pellido
