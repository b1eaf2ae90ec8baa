// The event's help pages: how the board is dug, what the germs pay, and where tools come from, with two sample
// missions that only show. Reading to the last page marks the season's pages as read; until then Back turns pages.
#pragma once

#include "foundation/ui/kit.h"
#include "foundation/ui/ui_panel.h"

namespace pellido {

class UIEventMissionCell;
struct EventSurgeryMissionData;

class UIEventTutorial : public UIPanel {
  Kit::Window window_;  // built first: the pages below are part of it

 public:
  static constexpr int kPageCount = 3;
  static constexpr int kSampleCompleteIndex = 302001;
  static constexpr int kSampleProgressIndex = 303001;
  static constexpr float kSampleShare = 0.33f;

  UIEventTutorial();

  std::vector<Node*> _TutorialCanvas;  // the pages, in order
  std::array<UIEventMissionCell*, 2> _MissionCells;
  int _SelectCanvas = 0;

  void Initialize() override;
  void OpenPanel() override;
  bool DeviceBack() override;

  void SetActivePanel(int index);
  void SetActivePanel(int index, bool isSmooth);
  void RefreshMission();

  static const EventSurgeryMissionData* SampleRow(int index);
};

}  // namespace pellido
