// Starts and ends the scripted tutorials, and is the way into the lobby at every start-up. While `_IsTutorial` is
// set a script owns the screen: the back key, reward tooltips and a second tutorial are refused.
// The battle tutorial's four steps are in tutorial/battle_tutorial.cpp; the overlays they talk through are made here.
#pragma once

#include "foundation/singleton.h"
#include "story/scenario/ui_scenario_text_boxes.h"
#include "story/tutorial/ui_unmask.h"

namespace pellido {

class EnemyBase;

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

  // --- What the run screen, the perk pick and the result lend the battle tutorial.
  Node* _PauseButtonObject = nullptr;
  Node* _FloorTimerObject = nullptr;
  Node* _FloorProgressObject = nullptr;
  Node* _CountObject = nullptr;
  Node* _ResultButtonObject = nullptr;
  Node* _PerformanceCanvas = nullptr;  // the cards, which the tutorial locks while it explains them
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
  Routine WaitLosePellido();
  Routine GrowthTutorialRoutine();
  Routine EquipmentTutorialRoutine();

 private:
  std::array<Node*, 5> RunObjects() const;
  void SetRunObjectsShown(bool shown);
  void StartBattleStep(int index, bool isPlayerStart);

  // --- The battle tutorial's pieces.
  Routine StartPlayer();
  // A resumed step 4 or 5 gives back the first pick, which the interrupted play had made.
  void RegrantFirstPick();
  // One frame of the tutorial's own battle: the lose check, the timed weapons, the player and every enemy; it
  // ends in the next frame.
  Routine BattlePass();
  void SetActiveDialog(bool isActive);
  Routine PellidoSays(std::string key, ePellidoEmotion emotion);
  Routine PlayerSays(std::string key);
  void HighlightWorld(Vec2 world, float scale, bool isInteractable);
  void SetActiveHighlight(bool isActive);
  // The finger that shows how to steer: left and right under the player, a few times.
  void SwipeFinger();
  // The finger that points from the player to the pickup, three times.
  Routine PointFingerAtPickup(Handle<Node> pickup);
  void StopFinger();
  void LockPerformanceCards(bool isLocked);
  void OpenTutorialPerformance(const std::vector<int>& offers);
  // The first pickup lying on the arena, if any.
  Node* FirstDropItem() const;
  Routine WalkBackToPickup(Vec2 pickup);

  Tween narrationFade_;
  Tween fingerMove_;
  RoutineHandle fingerRoutine_;
};

}  // namespace pellido
