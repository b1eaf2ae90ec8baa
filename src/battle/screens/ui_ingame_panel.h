// The run's HUD: the floor's progress, the boss display and the run's buttons.
#pragma once

#include "foundation/ui/ui_panel.h"

namespace pellido {

class UIIngamePanel : public UIPanel {
 public:
  UIIngamePanel() : UIPanel(ePanelId::Ingame, ePanelType::Panel) {}

  // Switches the floor progress between the waves and the boss, faded over 0.5 s when smooth.
  virtual void SetBossProgressActive(bool isActive, bool isSmooth) = 0;
  // Resets and redraws the floor display for a new run.
  virtual void GameStart() = 0;
};

}  // namespace pellido
