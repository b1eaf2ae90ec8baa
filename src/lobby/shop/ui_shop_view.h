// The shop screen's layout: the list of sections between the top bar and the lobby bar, a gap before each section,
// and the rules button. UIShopPanel wires it up.
#pragma once

#include "foundation/ui/kit.h"

namespace pellido {

class UIScrollView;
class UIShopGemBundle;
class UIShopGoldBundle;
class UIShopPackage;
class UIShopEquipmentBox;
class UIShopSkinBox;
class UIShopEventPack;

struct UIShopView {
  UIScrollView& scroll;
  UIButton& withdrawalRule;
  UIShopGemBundle& gemBundle;
  UIShopGoldBundle& goldBundle;
  UIShopPackage& package;
  UIShopEquipmentBox& equipmentBox;
  UIShopSkinBox& skinBox;
  UIShopEventPack& eventPack;
};

UIShopView BuildShopView(Node& root);

}  // namespace pellido
