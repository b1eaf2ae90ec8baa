#include "battle/enemies/enemy_manager.h"

#include "battle/units/unit.h"

namespace pellido {

std::vector<Unit*> EnemyManager::LiveEnemies() const {
  std::vector<Unit*> live;
  for (Node* enemy : node().Children()) {
    Unit* unit = enemy->Get<Unit>();
    if (unit && enemy->IsShownSelf() && !unit->_IsDead) live.push_back(unit);
  }
  return live;
}

void EnemyManager::ResetEnemy() {
  StopAllRoutines();
  ClearEnemy(false, false);
}

// The enemy kinds, their groups and the boss come with the enemies themselves; until then no wave brings any.
void EnemyManager::SpawnEnemy(int, int, float) {}
void EnemyManager::SpawnBossEnemy() {}
void EnemyManager::BossEffect(bool) {}
float EnemyManager::GetRemainBossHp() const { return 0; }
void EnemyManager::CheckRemove() {}
void EnemyManager::GameRoutine() {}

bool EnemyManager::IsRemainEnemy() const { return !LiveEnemies().empty(); }

void EnemyManager::ClearEnemy(bool, bool) {
  for (Node* enemy : node().Children()) Despawn(*enemy);
}

// Rounded up, so that no fraction of a hit point survives the blast.
void EnemyManager::EnemyBomb() {
  for (Unit* enemy : LiveEnemies()) enemy->Hit("Bomb", std::ceil(enemy->_NowHp), eDamageHitType::Hit);
}

// Bosses come with the enemies themselves; until then there is none to hurt.
void EnemyManager::BossBomb(float) {}

void EnemyManager::AddCrowdControlAll(eCrowdControl type, float effectValue, float effectDelay, float overTime,
                                      eCrowdControlCondition condition) {
  // A snapshot: a tick may change the crowd meanwhile.
  for (Unit* enemy : LiveEnemies()) enemy->AddCrowdControl(type, effectValue, effectDelay, overTime, condition);
}

}  // namespace pellido
