// The farewell dialog of the lobby's back key: Pellido, in the player's skin, says goodbye; confirming saves and quits.
#pragma once

#include "foundation/ui/kit.h"
#include "foundation/ui/ui_panel.h"

namespace pellido {

class UIExitPanel : public UIPanel {
  Kit::Window window_;  // built first: the fields below are parts of it

 public:
  static constexpr int kFarewellCount = 5;
  static constexpr int kFigureTrack = 0;

  UIExitPanel();

  Text& _InfoText;
  Skeleton& _Figure;
  ThemedButton& _StayButton;
  ThemedButton& _ExitButton;

  void Initialize() override;
  void Back();
  void Exit();

 protected:
  void OnShown() override;
};

}  // namespace pellido
