// The coupon entry: the player types a code, the service redeems it and its rewards are credited.
#pragma once

#include "foundation/ui/kit.h"
#include "foundation/ui/ui_panel.h"

namespace pellido {

class UICouponPanel : public UIPanel {
  Kit::Window window_;  // built first: the fields below are parts of it

 public:
  UICouponPanel();

  TextField& _InputField;
  ThemedButton& _ConfirmButton;
  UIButton& _BackButton;
  UIButton& _BackgroundButton;
  Text& _ErrorText;

  void Initialize() override;
  void OpenPanel() override;
  void Confirm();
  void Back();
};

}  // namespace pellido
