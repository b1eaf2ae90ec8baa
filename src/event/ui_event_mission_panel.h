// The event missions screen, the way into the event mode from the lobby: the season's dates, today's event missions
// with the time left until they renew at midnight, and the ways to the board and the help pages. It counts the day's
// login when shown, lists the fresh missions when the day turns while it is open, and leaves for the lobby when the
// season is over.
#pragma once

#include "event/event_save_data.h"
#include "foundation/ui/kit.h"
#include "foundation/ui/ui_panel.h"

namespace pellido {

class UIScrollView;
class UIEventMissionCell;

struct UIEventMissionPanelView {
  Text& seasonDate;
  Text& dailyTimer;
  ScrollView& list;
  Text& empty;
  ThemedButton& toBoard;
  ThemedButton& help;
};
UIEventMissionPanelView BuildEventMissionPanelView(Node& root);

class UIEventMissionPanel : public UIPanel {
  UIEventMissionPanelView view_;  // built first: the fields below are parts of it

 public:
  UIEventMissionPanel();

  Text& _SeasonDateText;
  Text& _DailyTimerText;
  ScrollView& _ContentScrollView;
  Node& _ContentTransform;

  void Initialize() override;
  bool DeviceBack() override;

  void Refresh();
  void RefreshCells();
  void OpenEventSurgery();
  void OpenEventTutorial();

  // The order of the list: unclaimed first, then the fuller, then the complete; ties keep the saved order.
  static std::vector<EventMissionSaveData> Sorted(std::vector<EventMissionSaveData> missions);

 protected:
  void OnShown() override;

 private:
  Routine UpdateRoutine();
  Routine WaitForFadeTime();
  // With no season the event screens have nothing to stand on: back to the lobby.
  bool LeaveWithoutSeason();
  Routine ReturnToLobby();

  UIScrollView& scroll_;
  std::string listedDay_;  // the daily reset that made the missions on the list
};

}  // namespace pellido
