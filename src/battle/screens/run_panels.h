// What the run driver asks of the run's own screens: the perk choice, the pause, the revive offer and the result.
#pragma once

#include "foundation/ui/ui_panel.h"

namespace pellido {

class UIManager;

class UIChoosePerformancePanel : public UIPanel {
 public:
  UIChoosePerformancePanel() : UIPanel(ePanelId::ChoosePerformance, ePanelType::Popup) {}
  // The first choice of a run offers active perks only.
  virtual void RefreshPerformanceFirst(bool isFirst) = 0;
};

class UIPausePanel : public UIPanel {
 public:
  UIPausePanel() : UIPanel(ePanelId::Pause, ePanelType::Popup) {}
  virtual void RefreshPerformance(bool isPause) = 0;
};

class UIResurrectionPanel : public UIPanel {
 public:
  UIResurrectionPanel() : UIPanel(ePanelId::Resurrection, ePanelType::Popup) {}
  // Set while the revive advert is on screen: the countdown waits for it.
  bool _IsAds = false;
  virtual void SetCountdownText(float countdown) = 0;
};

class UIResultPanel : public UIPanel {
 public:
  UIResultPanel() : UIPanel(ePanelId::Result, ePanelType::Panel) {}
  virtual void RefreshResult(bool isVictory) = 0;
};

// The real screens of a run, and its help pages, under the screen manager.
void AddRunPanels(UIManager& ui);

}  // namespace pellido
