// The row of the enemy table: an enemy kind's multipliers, attack rhythm, speed and parameters, as an ordinary
// enemy and as a boss.
#pragma once

#include <boost/describe.hpp>
#include <string>
#include <vector>

namespace pellido {

struct EnemyData {
  int Index = 0;  // also the key of the enemy's template
  int Status = 0;
  std::string LocalKey;
  int BossSkillCount = 0;
  float PowerMultiply = 0;
  float BulletPowerMultiply = 0;
  float FireDelay = 0;  // 0 or less never attacks
  float MoveSpeed = 0;
  float Param01 = 0, Param02 = 0;
  float BossPowerMultiply = 0;
  float BossFireDelay = 0;
  float BossMoveSpeed = 0;
  float BossParam01 = 0, BossParam02 = 0, BossParam03 = 0, BossParam04 = 0, BossParam05 = 0, BossParam06 = 0,
        BossParam07 = 0, BossParam08 = 0, BossParam09 = 0, BossParam10 = 0;

  int GetKey() const { return Index; }
  // A boss's ten parameters, else the two of an ordinary enemy.
  std::vector<float> GetParam(bool isBoss) const {
    if (!isBoss) return {Param01, Param02};
    return {BossParam01, BossParam02, BossParam03, BossParam04, BossParam05,
            BossParam06, BossParam07, BossParam08, BossParam09, BossParam10};
  }
};
BOOST_DESCRIBE_STRUCT(EnemyData, (),
                      (Index, Status, LocalKey, BossSkillCount, PowerMultiply, BulletPowerMultiply, FireDelay,
                       MoveSpeed, Param01, Param02, BossPowerMultiply, BossFireDelay, BossMoveSpeed, BossParam01,
                       BossParam02, BossParam03, BossParam04, BossParam05, BossParam06, BossParam07, BossParam08,
                       BossParam09, BossParam10))

}  // namespace pellido
