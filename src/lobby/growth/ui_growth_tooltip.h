// The growth purchase bubble beside a growth cell: the next level's name, what it does, its price in a currency and
// skill-up scrolls, and the button that buys it. Refusals are short messages and change nothing.
#pragma once

#include "foundation/data/meta_data.h"
#include "foundation/ui/kit.h"
#include "foundation/ui/ui_panel.h"

namespace pellido {

class UIGrowthTooltip : public UIPanel {
 public:
  UIGrowthTooltip();

  Node& _ContentRectTransform;
  Node& _TailRectTransform;
  Text& _TitleText;
  Text& _DescriptionText;
  Text& _CostText;
  Image& _CostImage;
  Text& _ScrollCountText;
  Image& _RequireScrollImage;  // its holder is the second price line
  ThemedButton& _PurchaseButton;
  UIButton& _BackButton;
  const GrowthData* _nextLevelData = nullptr;
  const GrowthData* _curLevelData = nullptr;
  Node* _target = nullptr;
  bool _isLocked = false;

  void Initialize() override;
  void SetTooltip(const GrowthData* nextLevelData, const GrowthData* curLevelData, Node* target, bool isLocked);
  void RefreshPanel() { SetTooltip(_nextLevelData, _curLevelData, _target, _isLocked); }
  static std::string GetRequireText(eItem type, int amount);
  void Purchase();
  void Back();
};

}  // namespace pellido
