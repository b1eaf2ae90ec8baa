// The price dialog: shows what a purchase costs and gives, and spends and hands out when the player agrees.
#pragma once

#include "foundation/save/item.h"
#include "foundation/ui/kit.h"
#include "foundation/ui/ui_panel.h"

namespace pellido {

class UICostConfirmPanel : public UIPanel {
  Kit::Window window_;  // built first: the fields below are parts of it
  Node& area_;

 public:
  UICostConfirmPanel();

  Node& _CellParent;  // its parent is the reward area
  ThemedButton& _PurchaseButton;
  Price& _Price;
  Image& _PriceImage;
  Text& _PriceText;

  void Initialize() override;
  void OpenPanel(const Item& price, const std::vector<Item>& rewards, Action onPurchased);
  void UsePrice(const Item& price);
  void ProductGive(const std::vector<Item>& rewards);

  using UIPanel::OpenPanel;

 private:
  Text& question_;
};

}  // namespace pellido
