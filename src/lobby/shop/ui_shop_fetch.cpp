/*
 * Takes the shop's sections through teardown, hiding, a wait for sign-in and building, in that
 * order, and keeps the fetch flag down for as long as that lasts.
 */
#include "lobby/shop/ui_shop_fetch.h"

#include "foundation/ui/readiness.h"
#include "lobby/shop/ui_shop_content.h"

namespace pellido {

std::vector<UIShopContent*> UIShopFetch::Sections() const {
  return {_UIShopGemBundle, _UIShopGoldBundle, _UIShopPackage, _UIShopEquipmentBox, _UIShopSkinBox, _UIShopEventPack};
}

Routine UIShopFetch::Build() {
  Terminate();
  ActiveDisable();
  co_await Until(Readiness::IsSignedIn);
  Initialize();
}

void UIShopFetch::Terminate() {
  _IsFetch() = false;
  for (UIShopContent* section : Sections()) {
    if (section) section->Terminate();
  }
}

void UIShopFetch::ActiveDisable() {
  for (UIShopContent* section : Sections()) {
    if (section) section->RefreshPanel(false);
  }
}

void UIShopFetch::Initialize() {
  for (UIShopContent* section : Sections()) {
    if (section) section->Initialize();
  }
  // Raised last, so code waiting on the flag doesn't go on with sections half built.
  _IsFetch() = true;
}

}  // namespace pellido
