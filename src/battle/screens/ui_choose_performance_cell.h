// One offer on the perk choice: a tinted card with the perk's picture, name, level pips and explanation, a New badge
// the first time the perk shows in a run, and the perks of its set. Tapping the card chooses the perk.
#pragma once

#include "foundation/ui/kit.h"
#include "foundation/ui/ui_cell.h"

namespace pellido {

struct PerformanceInfoData;

class UIChoosePerformanceCell : public UICell {
 public:
  static constexpr Vec2 kSize{940, 390};
  static constexpr int kLevelPips = 6;

  UIChoosePerformanceCell();

  UIButton& _ChooseButton;
  Image& _PerofrmanceTypeImage;
  Image& _PerofrmanceTypePatternImage;
  Image& _PerofrmanceTypeTitleImage;
  Image& _PerformanceIcon;
  Text& _PerformanceTitleText;
  Text& _PerformanceDescriptionText;
  Node& _NewText;
  Node& _PerformanceLevelContent;  // one animated pip per level
  Node& _SetIconParent;            // its first child is the hidden icon template
  Text& _SetText;

  void SetPerformance(const PerformanceInfoData& performance, Color image, Color title, Color pattern);
  void SetSetIcon(const std::vector<int>& icons);

 private:
  void SetLevel(const PerformanceInfoData& performance);
  void SetNew(int index);
};

}  // namespace pellido
