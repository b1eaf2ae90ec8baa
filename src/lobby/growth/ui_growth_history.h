// The growth history popup: on one tab the current level of each common place bought so far, in the order of their
// last purchase; on the other every special level bought, in purchase order.
#pragma once

#include "foundation/data/meta_data.h"
#include "foundation/ui/kit.h"
#include "foundation/ui/ui_cell.h"
#include "foundation/ui/ui_panel.h"

namespace pellido {

class UIGrowthHistoryCell : public UICell {
 public:
  UIGrowthHistoryCell();

  Image& _IconImage;
  Text& _TitleText;
  Text& _DescriptionText;

  void Initialize(const GrowthData& data);
};

class UIGrowthHistory : public UIPanel {
  Kit::Window window_;

 public:
  UIGrowthHistory();

  Tab& _NormalGrowthButton;
  Tab& _SpecialGrowthButton;
  UIButton& _BackButton;
  UIButton& _BackgroundButton;
  Node& _ContentTransform;
  Text& _GrowthEmptyText;
  std::array<Color, 2> _GrowthButtonTextColors;  // [0] not selected, [1] selected
  bool isNormalGrowthView = true;

  void Initialize() override;
  void Refresh();
  void Back();

 private:
  void OnShown() override;
  void RefreshCells();
  void RefreshButtonStates();
  void ListingNormalGrowth();
  void ListingSpecialGrowth();
};

}  // namespace pellido
