// The run's HUD: the floor's progress, the boss display and the run's buttons.
#pragma once

#include "foundation/ui/ui_panel.h"

namespace pellido {

class UIIngamePanel : public UIPanel {
 public:
  UIIngamePanel() : UIPanel(ePanelId::Ingame, ePanelType::Panel) {}

  // Switches the floor progress between the waves and the boss, faded over 0.5 s when smooth.
  virtual void SetBossProgressActive(bool isActive, bool isSmooth) = 0;
  // The frozen warning while a boss arrives.
  virtual void SetBossAlarmActive(bool isActive) = 0;
  // Resets and redraws the floor display for a new run.
  virtual void GameStart() = 0;
  // A line in the companion's speech bubble; without `isOverride` it waits for no current line and is dropped.
  virtual void PlayPellidoBubble(const std::string& bubbleText, bool isOverride) = 0;
};

}  // namespace pellido
