// The bubble that a shut floor chest opens: where the chest opens and what it holds, pointing at the chest.
#pragma once

#include "foundation/save/item.h"
#include "foundation/ui/kit.h"
#include "foundation/ui/ui_panel.h"

namespace pellido {

class UIFloorRewardTooltipPanel : public UIPanel {
 public:
  static constexpr float kBubbleHeight = 300;
  static constexpr float kItemSize = 150;

  UIFloorRewardTooltipPanel();

  UIButton& _BackgroundButton;
  Node& _ContentRectTransform;  // the bubble
  Node& _TailRectTransform;     // its pointer
  Node& _ContentTransform;      // the text line, then the item cells
  Text& _FloorRewardText;

  void Initialize() override;
  void OpenPanel(Node& target, int floor, const std::vector<Item>& items);
  void SetPosition(const Node& target);
  void Back();

  using UIPanel::OpenPanel;
};

}  // namespace pellido
