// The inventory popup: every counted thing the player has more than none of, in a fixed order.
#pragma once

#include "foundation/ui/kit.h"
#include "foundation/ui/ui_panel.h"

namespace pellido {

class UIInventoryPanel : public UIPanel {
  Kit::Window window_;  // built first: the fields below are parts of it

 public:
  UIInventoryPanel();

  Node& _ContentParent;

  void Initialize() override;
  void RefreshPanel();

 protected:
  void OnShown() override { RefreshPanel(); }

 private:
  Text& empty_;
};

}  // namespace pellido
