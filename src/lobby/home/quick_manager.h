// Go-to shortcuts: a screen, and a place on it.
#pragma once

#include "foundation/singleton.h"

namespace pellido {

namespace UIShopPanel {
enum class eShopType { None, Package, Deal, FreeGem, GoldBundle, EquipmentBox, GemBundle, Ap };
}  // namespace UIShopPanel

class QuickManager : public Singleton<QuickManager> {
 public:
  void Quick(UIShopPanel::eShopType type);
};

}  // namespace pellido
