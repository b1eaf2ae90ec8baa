// A bubble that names and explains an item beside the control that was tapped. Its tail points at the control; it
// opens above controls in the lower half of the screen and below the others, and never leaves the screen's width.
#pragma once

#include "foundation/save/item.h"
#include "foundation/ui/ui_panel.h"

namespace pellido {

class UIRewardCell;

class UITooltip : public UIPanel {
 public:
  static constexpr float kWidth = 820;
  static constexpr float kScreenMargin = 24;
  static constexpr float kGap = 12;  // between the tail's tip and the control

  UITooltip();

  Node& _Bubble;
  Node& _Tail;
  Text& _TitleText;
  Text& _ExplainText;
  UIRewardCell& _RewardCell;

  void Initialize() override;
  void OpenPanel(const Item& item, Node& target);
  void OpenPanel(const std::string& title, const std::string& exp, Node& target);

  static std::string GetTitle(const Item& item);
  static std::string GetExplain(const Item& item);
  static void SetToolTipPosition(const Node& target, Node& bubble, Node& tail);

  using UIPanel::OpenPanel;

 private:
  void Open(const std::string& title, const std::string& exp, bool hasItem, Node& target);
};

}  // namespace pellido
