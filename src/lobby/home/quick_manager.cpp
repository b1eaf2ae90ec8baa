#include "lobby/home/quick_manager.h"

#include "foundation/ui/ui_manager.h"

namespace pellido {

void QuickManager::Quick(UIShopPanel::eShopType) {
  UIManager& ui = UIManager::getInstance();
  // A shortcut into a screen still to come answers as the lobby bar's tab of that screen does.
  if (!ui.GetUIPanel<UIPanel>(ePanelId::Shop)) return ui.ShowErrorMessage(Tr("System/Wait_Update"));
  ui.OpenPanel(ePanelId::Shop);
}

}  // namespace pellido
