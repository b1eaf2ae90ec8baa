// The registry of the run's enemies: every live enemy is a child of `_EnemyParent`, in the order it came, and there
// is no other list. It spawns the waves' groups round the view and the boss with its entrance, steps every enemy for
// the run driver, removes those left far behind the camera, answers the weapons' aiming queries and applies the
// mass effects: the bomb pickup, crowd control for all, and the testers' kills.
//
// Enemy indexes: 10001 + k is kind k of the twelve, in this order (enemy_templates.cpp holds one recipe each):
//   10001 Basic, 10002 Straight, 10003 Rush, 10004 Accelerator, 10005 Rotate, 10006 Spin,
//   10007 Expand, 10008 Bomb, 10009 Cloud, 10010 SelfHeal, 10011 Slow, 10012 Web.
// A boss's portrait is the skeleton "<index - 10000>_..." of `_EnemySkeletonList`.
#pragma once

#include "battle/enemies/enemy_base.h"
#include "foundation/singleton.h"

namespace pellido {

struct FloorEnemyData;

class EnemyManager : public Singleton<EnemyManager> {
 public:
  struct EnemySkeleton {
    std::string_view name;  // "<index - 10000>_<Kind>"
    std::string_view key;   // the skeleton asset
  };

  EnemyManager();

  // Every boss's portrait, by name.
  static const std::vector<EnemySkeleton>& Portraits();

  Handle<EnemyBase> _BossEnemy;  // empty once the boss went back to the pool
  std::span<const EnemyTemplate> _EnemyTemplateList;
  std::vector<EnemySkeleton> _EnemySkeletonList;
  Node& _EnemyParent;
  OrderedMap<int, const EnemyTemplate*> _DicEnemyTemplate;
  OrderedMap<int, EnemySkeleton> _DicEnemySkeleton;

  // --- Counting and the boss.
  // Dead ones that have not gone back to the pool count too.
  int GetRemainEnemy() const { return _EnemyParent.ChildCount(); }
  bool IsRemainEnemy() const { return GetRemainEnemy() > 0; }
  EnemyBase* GetBoss() const { return _BossEnemy.Get(); }
  // The boss's share of hit points left; 0 without a boss.
  float GetRemainBossHp() const;
  Vec2 GetPositionBoss() const;
  int GetIndexBoss() const;
  // The boss portrait's skeleton for an enemy index; empty when it has none.
  std::string_view GetBossSkeleton(int index) const;
  // Every enemy under the parent, first to last. A snapshot: the crowd may change while it is walked.
  std::vector<EnemyBase*> GetEnemies() const;

  // --- Each frame and upkeep.
  void GameRoutine();
  void CheckRemove();
  void ResetEnemy();

  // --- Spawning.
  // One group of min to max - 1 enemies of the current wave, after `delay` seconds of run time.
  void SpawnEnemy(int min, int max, float delay);
  void SpawnBossEnemy();
  // The boss lands a quarter of the view above its centre: after a filling circle, or at once when not smooth.
  void BossEffect(bool isSmooth);
  // Null when the index has no template or no row, which is a data error.
  EnemyBase* AddEnemy(Vec2 position, int index, float hp, float power, float moveSpeed, int movement, float weight,
                      bool isBoss, int size, int skillActive);
  EnemyBase* AddEnemy(Vec2 position, const FloorEnemyData& data, bool isBoss, int size, int skillActive);

  // --- Aiming, from the player.
  // The angle to the nearest live enemy within 10 units; 0 when there is none.
  float GetRadiusEnemy() const;
  // Up to maxCount different angles to enemies drawn at random, dead and far ones included.
  std::vector<float> GetRadiusEnemyList(int maxCount) const;

  // --- Mass effects.
  void ClearEnemy(bool isEffect, bool isDrop);
  void EnemyBomb();
  void BossBomb(float value);
  void EnemyAllKill();
  void EnemyBossKill();
  void AddCrowdControlAll(eCrowdControl type, float effectValue, float effectDelay, float overTime,
                          eCrowdControlCondition condition);

 private:
  Routine SpawnGroup(int min, int max, float delay);
  std::optional<Vec2> GroupCentre() const;
  void FinishBossEntrance();
  // Every ordinary enemy, or every boss, from the last to the first, takes a blow as big as its hit points.
  void KillAll(std::string_view weapon, bool bosses);

  Node& dying_;  // enemies cleared with their death, which must stay in sight while the parent is hidden
};

}  // namespace pellido
