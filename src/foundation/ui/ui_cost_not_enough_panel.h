// The shortfall dialog: says what is missing and, for gold, suggests the bundle that just covers it and the one that
// gives the most.
#pragma once

#include "foundation/save/item.h"
#include "foundation/ui/kit.h"
#include "foundation/ui/ui_panel.h"

namespace pellido {

struct ShopData;
class UIShopGoldBundleCell;

class UICostNotEnoughPanel : public UIPanel {
 public:
  static constexpr int kGoldBundleShop = 2;  // the hundred-thousands of a gold bundle's product id

  // One suggested bundle: the shop's own cell, under a badge, in a holder that is hidden when unused.
  struct GoldBundleCell {
    Node& holder;
    UIShopGoldBundleCell& cell;
    int product = -1;
  };

  UICostNotEnoughPanel();

  Node& _GoldBundleContent;
  GoldBundleCell _EnoughGoldBundle;
  GoldBundleCell _EffectiveGoldBundle;
  // One picture per bundle, by (product id mod 100000) - 1.
  std::vector<std::string> _GoldBundleSprite;

  void Initialize() override;
  void OpenPanel(eItem type, int amount);
  void Back();
  static int GetEnoughBundleIndex(int shopType, eItem type, int amount);
  static int GetEffectiveBundleIndex(int shopType, eItem type, int amount);

  using UIPanel::OpenPanel;

 private:
  void SetBundle(GoldBundleCell& cell, int product);
  Kit::Window window_;
  Text& info_;
};

}  // namespace pellido
