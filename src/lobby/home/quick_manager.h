// Go-to shortcuts: a screen, and a place on it.
#pragma once

#include "foundation/singleton.h"
#include "lobby/shop/ui_shop_panel.h"

namespace pellido {

class QuickManager : public Singleton<QuickManager> {
 public:
  // Opens the shop and, once it has faded in, scrolls to the section.
  void Quick(UIShopPanel::eShopType type);

 private:
  Routine QuickRoutine(UIShopPanel::eShopType type);
};

}  // namespace pellido
