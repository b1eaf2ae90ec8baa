// The floating error toast: a short line that rises and fades over whatever is on screen. Never stacked.
#pragma once

#include "foundation/ui/ui_panel.h"

namespace pellido {

class UIError : public UIPanel {
 public:
  static constexpr float kRise = 50;  // from below its rest to above it

  UIError();

  Node& _ErrorBox;
  Node& _ErrorCanvas;  // fades
  Text& _ErrorText;

  void Initialize() override { _ErrorBox.Hide(); }
  // Drawn literally: messages may come from a server.
  void ShowErrorMessage(const std::string& message);

 private:
  Routine Toast(std::string message);

  RoutineHandle toast_;
};

}  // namespace pellido
