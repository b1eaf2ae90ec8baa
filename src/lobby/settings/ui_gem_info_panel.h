// The gem breakdown: how many of the player's gems were earned and how many bought.
#pragma once

#include "foundation/ui/kit.h"
#include "foundation/ui/ui_panel.h"

namespace pellido {

class UIGemInfoPanel : public UIPanel {
  Kit::Window window_;  // built first: the fields below are parts of it

 public:
  UIGemInfoPanel();

  Text& _TotalGemText;
  Text& _FreeGemText;
  Text& _PaidGemText;

 private:
  void Initialize() override;
  void OnShown() override;
};

}  // namespace pellido
