// Drives one run on one floor, from the Start button back to the lobby. One routine steps the clock, the pickups, the
// player and the enemies each frame; choices, the pause and the revive offer freeze time around it.
// The waves, the perk choices, the loot and the run's end each have a source file of their own.
#pragma once

#include "foundation/singleton.h"

namespace pellido {

enum class eFloorType;
enum class ePanelId;
enum class eScenarioType;
class FieldItem;
struct FloorData;
struct FloorInfoData;
struct Item;

enum class eGameState { Ready, Ingame, Pause, BossSapwn, Performance, Resurrection, Result };

// One perk won at the token roulette.
struct TokenResult {
  int Index = 0;
  int Level = 0;
};

class IngameManager : public Singleton<IngameManager> {
 public:
  // Never 0, so that routines go on being stepped and nothing divides by the frame time in vain.
  static constexpr float kFrozenTimeScale = 1e-8f;
  static constexpr int kTutorialFloor = 0;

  IngameManager();
  ~IngameManager() override;

  bool _IsGameStart = false;
  int _CurrentFloorIndex = 0;
  int _CurrentWaveIndex = 1;
  int _CurrentTimerIndex = 0;
  eFloorType _CurrentFloorType{};
  float _CurrentWaveZoom = 0;
  eGameState _CurrentGameState = eGameState::Ready;
  int _CurrentAttackEnemyCount = 0;
  int _CurrentKillEnemyCount = 0;
  int _CurrentKillBossCount = 0;
  float _CurrentTimer = 0;
  int _CurrentRealTimerSec = 0;
  int _CurrentGameTimerSec = 0;  // stands still in a boss stage
  float _CurrentSpawnTimer = 0;
  bool _CurrentIsVictory = false;
  std::vector<Item> _DropItem;  // the loot, credited when the run ends
  std::vector<FieldItem> _FieldItem;
  Signal<> _OnDropItemRoutine;  // the steps of the pickups that are flying to the player
  int _CurrentPerformanceLevel = 0;
  int _CurrentPerformanceExp = 0;
  bool _IsPerformanceSelectFirst = true;
  bool _IsPerformanceTokenUse = false;
  bool _IsResurrectionFirst = false;
  bool _IsResurrectionUse = false;
  bool _IsResurrectionSkip = false;
  std::vector<int> _NewPerformance;

  // --- The run.
  void GameStart();
  void GameReset();
  Routine GameRoutine();
  void GamePause(bool isPause);
  void SetGameState(eGameState state) { _CurrentGameState = state; }
  bool IsGamePause() const { return _CurrentGameState == eGameState::Pause; }
  bool IsGameRoutine() const { return _CurrentGameState != eGameState::Result; }
  bool IsCurrentStageBoss() const;
  // From a boss's defeat until its reward opens or the run has ended. Nothing hurts the player meanwhile.
  bool IsBossBeaten() const;
  void PlayBubble(const std::string& text, bool isOverride);
  void AttackEnemy() { ++_CurrentAttackEnemyCount; }
  void KillEnemy(bool isBoss);

  // --- Waves.
  void CheckTimer();
  void ResetSpawnTimer();
  Routine StartBossStage();
  void SetGameTimer(int min, int sec);

  // --- Perks.
  void AddPerformanceExp(int value) { _CurrentPerformanceExp += value; }
  void SetPerformanceLevel(int level) { _CurrentPerformanceLevel = level; }
  void ViewPerformance(int index);
  void StartPerformance(bool isToken);
  void ChoosePerformance(int performance, int level);
  void StartPerformanceToken();
  void ChoosePerformanceToken(const std::vector<TokenResult>& results);
  Routine StageEnterRoutine();

  // --- The battle tutorial's, and without effect on any other floor.
  void SetTutorialWaveIndex(int wave);
  void SetPerformanceFloorTutorial(eFloorType type);
  void SetPerformanceLevelTutorial(int level);
  void ChoosePerformanceTutorial(int performance, int level);

  // --- Loot.
  void RandomDropItem(int enemyIndex, bool isBoss, Vec2 position);
  void AddDropItem(const Item& item);
  int GetDropItemGold() const;
  void StartFieldItem();
  void GameRoutineFieldItem();
  void GetFieldItem(int index);
  void GameRoutineDropItem() { _OnDropItemRoutine.Emit(); }

  // --- The end.
  void GameOver();
  void ChargeResurrectionButton();
  void AdsResurrectionButton();
  void SkipResurrectionButton();
  void GameFinish();
  void FinishDropItem();
  void GameCollectExp();
  void GoToLobby();
  void GoToLobby(ePanelId panel);

 private:
  void OnFirstRun() override;
  void OnDestroyed() override;
  void OnApplicationPause(bool isPaused);

  static void SetFrozen(bool isFrozen);
  const FloorData* WaveRow(int wave) const;
  const FloorInfoData& FloorInfo() const;

  Routine GameStartRoutine();
  Routine WaitForCheckScenario(eScenarioType type);

  void EnterWave(const FloorData& row);
  Routine WinFloor();
  Routine RewardMidBoss();

  bool IsLevelUpDue() const;
  bool OpenChoice(ePanelId panel);
  bool SpendLevelExp();

  Routine WaitForResurrection();
  void Resurrect(float hpPercentage);
  void RecordVictory();
  void ReportOutcome() const;
  Routine RateUsPopup();

  RoutineHandle gameRoutine_;
  bool isBossBeaten_ = false;
  bool isFinished_ = false;
  int uncollectedExp_ = 0;
};

}  // namespace pellido
