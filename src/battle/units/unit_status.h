// The stat keys of a unit. Table cells and ability texts name them, so the names and numbers are fixed.
#pragma once

#include <boost/describe/enum.hpp>

namespace pellido {

enum class eUnitStatus {
  None = -1,
  Hp = 0,
  BulletPower = 1,
  CriticalPower = 2,
  CriticalPercentage = 3,
  Defence = 4,
  Dodge = 5,
  EquipHpRate = 6,
  EquipAtkRate = 7,
  MoveSpeed = 8,
  AttackDuration = 9,
  HealItemEffectStatic = 10,
  HealItemEffectPercentage = 11,
  BossDamageRate = 12,
  BossDropEquipRate = 13,
  DamageAtkRate = 14,
  DamageHitRate = 15,
  ItemCollectRadius = 16,
  BulletSpeedRate = 17,
  BulletSizeRate = 18,
  AbilityTimerRate = 19,
};
BOOST_DESCRIBE_ENUM(eUnitStatus, None, Hp, BulletPower, CriticalPower, CriticalPercentage, Defence, Dodge, EquipHpRate,
                    EquipAtkRate, MoveSpeed, AttackDuration, HealItemEffectStatic, HealItemEffectPercentage,
                    BossDamageRate, BossDropEquipRate, DamageAtkRate, DamageHitRate, ItemCollectRadius, BulletSpeedRate,
                    BulletSizeRate, AbilityTimerRate)

}  // namespace pellido
