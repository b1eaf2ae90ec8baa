// Go-to shortcuts: a screen, and a place on it. Missions and the top bar's currencies ask for them.
#pragma once

#include "foundation/save/game_data_manager.h"
#include "foundation/singleton.h"
#include "lobby/shop/ui_shop_panel.h"

namespace pellido {

class QuickManager : public Singleton<QuickManager> {
 public:
  // Only the screens that a shortcut leads to open; any other id does nothing.
  void Quick(ePanelId type);
  // Opens the shop and, once it has faded in, scrolls to the section.
  void Quick(UIShopPanel::eShopType type);
  // Where each kind of mission advances; kinds that no screen advances do nothing.
  void Quick(eDailyMission type);
  void Quick(eAchievement type);
  void Quick(eEventMission type);

 private:
  Routine QuickRoutine(UIShopPanel::eShopType type);
};

}  // namespace pellido
