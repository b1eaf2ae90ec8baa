/*
 * Registers the shop screen and its popups with the UI manager, then hangs the section builder and
 * the quick manager on the scene root. The shop comes first, because the builder is wired to parts
 * of its view.
 */
#include "lobby/shop/shop_home.h"

#include "foundation/ui/ui_manager.h"
#include "lobby/home/quick_manager.h"
#include "lobby/shop/ui_equipment_box_effect_panel.h"
#include "lobby/shop/ui_purchase_ap_panel.h"
#include "lobby/shop/ui_purchase_deal_panel.h"
#include "lobby/shop/ui_shop_equipment_box.h"
#include "lobby/shop/ui_shop_fetch.h"
#include "lobby/shop/ui_shop_panel.h"

namespace pellido {

UIShopPanel& AddShop(UIManager& ui, Node& sceneRoot) {
  UIShopPanel& shop = ui.AddScreen<UIShopPanel>();
  ui.AddScreen<UIEquipmentBoxEffectPanel>();
  ui.AddScreen<UIEquipmentBoxRatePanel>();
  ui.AddScreen<UIPurchaseApPanel>();
  ui.AddScreen<UIPurchaseDealPanel>();
  // Never hidden: start-up waits for it.
  UIShopFetch& fetch = sceneRoot.AddChild("UIShopFetch").Add<UIShopFetch>();
  // The builder keeps plain pointers into this view, so the shop screen must outlive it.
  const UIShopView& view = shop.view();
  fetch._UIShopGemBundle = &view.gemBundle;
  fetch._UIShopGoldBundle = &view.goldBundle;
  fetch._UIShopPackage = &view.package;
  fetch._UIShopEquipmentBox = &view.equipmentBox;
  fetch._UIShopSkinBox = &view.skinBox;
  fetch._UIShopEventPack = &view.eventPack;
  sceneRoot.AddChild("QuickManager").Add<QuickManager>();
  return shop;
}

}  // namespace pellido
