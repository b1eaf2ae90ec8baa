// The reward list, which reveals what was just credited one cell after another in a panel that grows with them, and
// the account level-up popup that credits and shows the reward of every level passed.
#pragma once

#include "foundation/save/item.h"
#include "foundation/ui/kit.h"
#include "foundation/ui/ui_panel.h"

namespace pellido {

class UIRewardPanel : public UIPanel {
 public:
  static constexpr int kColumns = 5;
  static constexpr Vec2 kCell = Kit::kItemFrameSize;
  static constexpr float kSpacing = 24;
  static constexpr float kRevealStep = 0.125f;  // real seconds between two cells

  UIRewardPanel();

  UIButton& _ConfitmButton;
  Image& _Background;
  ScrollView& _ScrollView;
  Node& _Content;
  Text& _ExplainText;
  std::vector<Item> _RewardItems;
  bool _IsBackAble = false;
  int maxPreferredSizeCount = 30;

  void Initialize() override;
  void OpenPanel(const std::string& text, const std::vector<Item>& items);
  void OpenPanel(const std::vector<Item>& items) { OpenPanel({}, items); }
  void Back();
  bool DeviceBack() override;

  using UIPanel::OpenPanel;

 private:
  void OnShown() override;
  Routine Reveal();
  void SizeFor(int cells);
  void ClearCells();
};

class UILevelUpPanel : public UIPanel {
 public:
  static constexpr float kRevealStep = 0.15f;

  UILevelUpPanel();

  UIButton& _ConfirmButton;
  Text& _LevelUpText;
  Node& _Content;
  std::vector<Item> _RewardItems;

  void Initialize() override;
  void OpenPanel(int beforeLevel, int afterLevel);
  void Back();
  bool DeviceBack() override;

  using UIPanel::OpenPanel;

 private:
  void OnShown() override;
  void Show(int afterLevel, std::vector<Item> rewards);
  Routine ShowWhenClosed(int afterLevel, std::vector<Item> rewards);
  Routine Reveal();

  RoutineHandle reveal_;
};

}  // namespace pellido
