#include "lobby/home/quick_manager.h"

#include "foundation/ui/ui_manager.h"

namespace pellido {

void QuickManager::Quick(UIShopPanel::eShopType) { UIManager::getInstance().OpenPanel(ePanelId::Shop); }

}  // namespace pellido
