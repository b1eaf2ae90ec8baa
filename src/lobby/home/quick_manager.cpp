#include "lobby/home/quick_manager.h"

#include "foundation/ui/ui_manager.h"

namespace pellido {

void QuickManager::Quick(UIShopPanel::eShopType type) {
  UIManager::getInstance().OpenPanel(ePanelId::Shop);
  Start(QuickRoutine(type));
}

// Runs here rather than on the screen that asked, which the switch has just closed.
Routine QuickManager::QuickRoutine(UIShopPanel::eShopType type) {
  co_await Seconds(UIPanel::FadeTime);
  if (auto* shop = UIManager::getInstance().GetUIPanel<UIShopPanel>(ePanelId::Shop)) shop->GoToContent(type);
}

}  // namespace pellido
