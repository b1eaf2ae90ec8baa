// The missions popup: today's daily missions with the time left in the day, and the achievement lines, each in a tab.
// It closes itself when the daily reset renews the records it shows.
#pragma once

#include "foundation/ui/kit.h"
#include "foundation/ui/ui_panel.h"

namespace pellido {

class UIScrollView;

class UIMissionPanel : public UIPanel {
  Kit::Window window_;  // built first: the fields below are parts of it

 public:
  UIMissionPanel();

  Tab& _DailyMissionButton;
  Tab& _AchievementButton;
  std::array<Color, 2> _ButtonTextColors;  // [0] not selected, [1] selected
  Node& _DailyMissionTimer;
  Text& _DailyMissionTimerText;
  ScrollView& _ContentScrollView;
  Node& _ContentTransform;
  bool isAchievementView = false;

  void Initialize() override;
  void Refresh();
  void ListingDailyMission();
  void ListingAchievement();
  void RefreshButtonStates();

 protected:
  void OnShown() override;

 private:
  void RefreshCells();
  Routine UpdateRoutine();

  UIScrollView& scroll_;
};

}  // namespace pellido
