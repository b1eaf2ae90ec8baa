// The account deletion: the player types the confirmation word, and the account is gone for good.
#pragma once

#include "foundation/ui/kit.h"
#include "foundation/ui/ui_panel.h"

namespace pellido {

class UIDeleteAccount : public UIPanel {
  Kit::Window window_;  // built first: the fields below are parts of it

 public:
  static constexpr std::string_view kConfirmWord = "VELMORAN";

  UIDeleteAccount();

  TextField& _InputField;
  ThemedButton& _ConfirmButton;
  UIButton& _BackButton;
  UIButton& _BackgroundButton;
  Text& _ErrorText;
  Vec2 _ErrorTextOriginPos;

  void Initialize() override;
  void Confirm();
  void Back();

 private:
  void OnShown() override { _ErrorText.node().Hide(); }
  void ShakeError();
};

}  // namespace pellido
