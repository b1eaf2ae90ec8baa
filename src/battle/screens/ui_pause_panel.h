// The pause list of a run: the perks in force, active and passive apart, with Resume when the run was paused and
// Back when it was opened from the perk choice, and the way to give the run up.
#pragma once

#include "battle/screens/run_panels.h"
#include "foundation/ui/kit.h"

namespace pellido {

class UIPauseScreen : public UIPausePanel {
  Kit::Window window_;  // built first: the fields below are parts of it

 public:
  UIPauseScreen();

  Node& _PerformanceCellActiveParent;
  Node& _PerformanceCellPassiveParent;
  ThemedButton& _PauseButton;  // resumes the run
  ThemedButton& _BackButton;   // back to the perk choice
  ThemedButton& _QuitButton;
  bool IsPause = false;  // opened by a pause rather than from the perk choice

  void Initialize() override;
  void RefreshPerformance(bool pause) override;
  void QuitButton();
  void BackButton();
  bool DeviceBack() override;

 private:
  Text& activeEmpty_;
  Text& passiveEmpty_;
};

}  // namespace pellido
