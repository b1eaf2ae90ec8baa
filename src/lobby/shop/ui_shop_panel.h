// The shop screen: one vertical list of sections, from gem bundles to event packs. Other screens jump into it at a
// section; the sections themselves are built once per scene load by UIShopFetch.
#pragma once

#include "foundation/ui/ui_panel.h"
#include "lobby/shop/ui_shop_view.h"

namespace pellido {

class UIShopPanel : public UIPanel {
  UIShopView view_;  // built first: the fields below are parts of it

 public:
  // A product's section is its ProductId / 100000.
  enum class eShopType {
    None = 0,
    GemBundle = 1,
    GoldBundle = 2,
    Package = 3,
    SkinPack = 4,
    EquipmentBox = 5,
    DailyPack = 6,
    EventPack = 7,
    EtcPackage = 10,
  };
  static constexpr float kScrollSeconds = 0.25f;

  UIShopPanel();

  const UIShopView& view() const { return view_; }

  eShopType _OpenContentType = eShopType::None;
  UIScrollView& _ScrollRect;
  Node& _ScrollRectTranform;
  Node& _WithdrawalRuleObject;
  UIButton& _WithdrawalRuleButton;

  void Initialize() override;
  void OpenContent(eShopType content) { _OpenContentType = content; }
  void GoToContent(eShopType content);
  bool DeviceBack() override;
  void OpenWithdrawalRule();

  using UIPanel::OpenPanel;

 private:
  void OnShown() override;
};

std::string_view NameOf(UIShopPanel::eShopType type);

}  // namespace pellido
