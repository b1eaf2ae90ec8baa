// The floating error toast: a short line that rises and fades over whatever is on screen. Never stacked.
#pragma once

#include "foundation/ui/ui_panel.h"

namespace pellido {

class UIError : public UIPanel {
 public:
  static constexpr float kRise = 50;      // from below its rest to above it
  static constexpr float kHeight = -260;  // a little below the middle, clear of the thumbs and the top bar

  UIError();

  Node& _ErrorBox;
  Node& _ErrorCanvas;  // fades
  Text& _ErrorText;

  void Initialize() override { _ErrorBox.Hide(); }
  // Drawn literally: messages may come from a server.
  void ShowErrorMessage(const std::string& message);
  // Where the toasts shown from now on rest; a screen with a face there moves them for a while.
  void SetHeight(float height) { height_ = height; }

 private:
  Routine Toast(std::string message, float height);

  RoutineHandle toast_;
  float height_ = kHeight;
};

}  // namespace pellido
