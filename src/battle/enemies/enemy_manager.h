// The registry of the run's enemies: every live enemy is a child of this manager's node, in the order it came.
// It spawns the waves' groups and the boss, steps every enemy for the run driver and clears them.
#pragma once

#include "battle/units/crowd_control.h"
#include "foundation/singleton.h"

namespace pellido {

class Unit;

class EnemyManager : public Singleton<EnemyManager> {
 public:
  void ResetEnemy();
  // One group of min to max enemies of the current wave, after `delay` seconds.
  void SpawnEnemy(int min, int max, float delay);
  void SpawnBossEnemy();
  void BossEffect(bool isActive);
  // The boss's share of hit points left, 0 to 1; 0 when there is no boss.
  float GetRemainBossHp() const;
  bool IsRemainEnemy() const;
  // Removes the enemies that fell far behind the camera.
  void CheckRemove();
  void ClearEnemy(bool isEffect, bool isDrop);
  // Every enemy's step, once a frame.
  void GameRoutine();
  // The bomb pickup: every enemy but the boss takes its whole hit points, and the boss `percentage` of its own.
  void EnemyBomb();
  void BossBomb(float percentage);
  // Every live enemy gets the same crowd control.
  void AddCrowdControlAll(eCrowdControl type, float effectValue, float effectDelay, float overTime,
                          eCrowdControlCondition condition);

 private:
  std::vector<Unit*> LiveEnemies() const;
};

}  // namespace pellido
