// The testers' options in the debug console: values to edit and actions that act straight on the saved state, the
// run, the enemies, the event board and the backend. An action refuses a value out of its range, or one that names
// no row of the tables or no record of the saved state, with a line in the log and the console.
#pragma once

#include "engine/debug/debug_console.h"
#include "foundation/engine.h"

namespace pellido {

class DebugOptions : public Component {
 public:
  int EventTileMapIndex = 0;
  int EventUseItemIndex = 0, EventUseItemAmount = 0;
  int EventStageMovement = 0;
  int SelectFloor = 0;
  int SelectLevel = 0;
  int SelectExp = 0;
  int DailyMissionType = 0, DailyMissionValue = 0;                      // an eDailyMission
  int AchievementType = 0, AchievementValue = 0, AchievementLevel = 0;  // an eAchievement
  int GiveEquipmentIndex = 0, GiveEquipmentGrade = 0;
  int SelectEquipmentIndex = 0, SelectEquipmentGrade = 0, SelectEquipmentLevel = 0;
  float GameSpeed = 0;
  int CurrentGameMin = 0, CurrentGameSec = 0;
  int PerformanceIndex = 0, PerformanceLevel = 0;

  // --- The event board
  void ResetTileMap();
  void AddEventUseItem();
  void SetEventMovement();
  // --- Progress
  void TutorialSkip();
  void UnlockFloor();
  void SetPlayerLevel();
  void SetPlayerExp();
  void AddPlayerExp();
  // --- Missions
  void SetDailyMissionValue();
  void ResetDailyMissionValue();
  void SetAchievementValue();
  void ResetAchievementValue();
  void SetAchievementIndex();
  // --- Equipment
  void AddEquipment();
  void SetEquipmentLevel();
  // --- The run
  void SetGameSpeed();
  void SetInGameTimer();
  void PlayerFireBlockMode();
  void PlayerInvincibleMode();
  void AddPerformance();
  void OpenPerformance();
  void RefreshPerformance();
  void OpenPerformanceToken();
  void KillAllEnemy();
  void KillAllBoss();
  // --- Crash reports and the backend
  void ForceThrowException();
  void ForceBackendGameInfoRowAdd();

 private:
  using Range = DebugConsole::Range;

  void OnCreated() override;
  void AddValue(std::string name, int& value, Range range);
  // False, with a line for the tester, when the named value is outside its range.
  bool Holds(std::string_view name, float value) const;

  OrderedMap<std::string, Range> ranges_;
};

}  // namespace pellido
