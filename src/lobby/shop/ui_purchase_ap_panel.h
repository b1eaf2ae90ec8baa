// The energy refill popup: energy for an advert or for gems, each a few times a day.
#pragma once

#include "foundation/ui/kit.h"
#include "foundation/ui/ui_panel.h"

namespace pellido {

class UIPurchaseApPanel : public UIPanel {
  Kit::Window window_;  // built first: the fields below are parts of it

 public:
  UIPurchaseApPanel();

  UIButton& _BackButton;
  UIButton& _BackgroundButton;
  ThemedButton& _PurchaseButtonX5;
  ThemedButton& _PurchaseButtonX15;
  Text& _PurchaseCountX5;
  Text& _PurchaseCountX15;
  Text& _RewardX5;
  Text& _RewardX15;
  Text& _CostWithGem;

  void Initialize() override;
  void RefreshPurchaseCount();
  void PurchaseX5();
  void PurchaseX15();
  void Back();

  using UIPanel::OpenPanel;

 private:
  void OnShown() override { RefreshPurchaseCount(); }

  bool isAdvertShowing_ = false;
};

}  // namespace pellido
