// Starts and ends the scripted tutorials, and is the way into the lobby at every start-up. While `_IsTutorial` is
// set a script owns the screen: the back key, reward tooltips and a second tutorial are refused.
#pragma once

#include "foundation/singleton.h"
#include "story/scenario/ui_scenario_text_boxes.h"
#include "story/tutorial/ui_unmask.h"

namespace pellido {

class TutorialManager : public Singleton<TutorialManager> {
 public:
  static constexpr float kNarrationFadeSeconds = 0.5f;
  static constexpr int kTutorialPerformance = 101001;  // the battle tutorial's first pick
  static constexpr int kTutorialPerformanceLevel = 2;

  TutorialManager();

  // --- Overlays.
  // The speech area: Pellido's box with its figure, and the player's. It swallows every touch while it is shown,
  // so that a tap on a line never reaches the screen beneath.
  UIScenarioTextBoxes* _DialogBox;
  UIUnmask& _Unmask;  // the dimming highlight; shown and hidden by its node
  Node& _NarrationCanvas;
  Text& _NarrationText;
  Node& _TapFinger;

  // --- What the run screen and the perk pick lend the battle tutorial; absent until those screens exist.
  Node* _PauseButtonObject = nullptr;
  Node* _FloorTimerObject = nullptr;
  Node* _FloorProgressObject = nullptr;
  Node* _CountObject = nullptr;
  Node* _ResultButtonObject = nullptr;
  Node* _PerformanceCanvas = nullptr;
  Node* _PerformancePauseButtonObject = nullptr;
  Node* _PerformanceInfoButtonObject = nullptr;

  bool _IsTutorial = false;

  void PrologTutorialStart(int index);
  void PrologTutorialFinish();
  void GrowthTutorialStart(int index);
  void EquipmentTutorialStart(int index);
  void SetActiveNarration(bool isActive, const std::string& narration);

  Routine PrologTutorialRoutine02(bool isPlayerStart);
  Routine PrologTutorialRoutine03(bool isPlayerStart);
  Routine PrologTutorialRoutine04(bool isPlayerStart);
  Routine PrologTutorialRoutine05(bool isPlayerStart);
  Routine GrowthTutorialRoutine();
  Routine EquipmentTutorialRoutine();

 private:
  std::array<Node*, 5> RunObjects() const;
  void SetRunObjectsShown(bool shown);
  // A scripted step that this build does not have yet gives the screen back at once.
  Routine HandBack();

  Tween narrationFade_;
};

}  // namespace pellido
