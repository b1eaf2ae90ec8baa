// The popup of one timed deal, opened from its icon on the lobby.
#pragma once

#include "foundation/ui/ui_panel.h"

namespace pellido {

class UIPurchaseDealPanel : public UIPanel {
 public:
  UIPurchaseDealPanel() : UIPanel(ePanelId::PurchaseDeal) {}

  int _ProductId = 0;

  virtual void SetProduct(int productId) { _ProductId = productId; }
};

}  // namespace pellido
