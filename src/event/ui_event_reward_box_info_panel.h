// The current stage's prize list: every reward its germs can pay, with how many of each are left on this board.
#pragma once

#include "foundation/save/item.h"
#include "foundation/ui/kit.h"
#include "foundation/ui/ui_cell.h"
#include "foundation/ui/ui_panel.h"

namespace pellido {

class UIRewardCell;
struct EventSurgeryRewardData;

class UIEventRewardBoxInfoCell : public UICell {
 public:
  static constexpr Vec2 kSize{820, 150};

  UIEventRewardBoxInfoCell();

  UIRewardCell& _RewardCell;
  Text& _RewardNameText;
  Text& _RewardAmountText;
  Node& _RewardCollected;

  void SetCell(const Item& reward, int maxAmount, int collectedAmount);
};

class UIEventRewardBoxInfoPanel : public UIPanel {
  Kit::Window window_;  // built first: the list below is part of it
  ScrollView& list_;

 public:
  UIEventRewardBoxInfoPanel();

  Node& _InfoCellParent;

  void Initialize() override;
  void RefreshContent();

  // The reward rows of the current stage's pool, in table order.
  static std::vector<const EventSurgeryRewardData*> StagePool();

 protected:
  void OnShown() override { RefreshContent(); }
};

}  // namespace pellido
