// The game-wide tuning records, each filled from a table of {"Key", "Value"} pairs whose keys are the field names.
// A field that its table does not name stays 0.
#pragma once

#include <boost/describe.hpp>

#include "battle/units/unit_status.h"

namespace pellido {

struct GlobalConfig {
  int LastOpenFloor = 0;  // the highest floor this version opens
  int ResurrectionGemCost = 0;
  float SpawnEnemyGroupRange = 0;
  float DestroyEnemyDistance = 0;
  int MaxSpawnEnemyCount = 0;
  int PerfromanceRefreshGemCost = 0;
  int MaxPlayPerfromanceRefreshCount = 0;
  int MaxAdsPerfromanceRefreshCount = 0;
  int DefaultPerformanceIndex = 0;  // the weapon perk without a weapon
  float InvincibleLongTime = 0;
  float KnockbackBossMultiply = 0;
  float DelayAbilityTimer = 0;
  int MaxAp = 0;
  int PlayApCost = 0;
  int ApGemPrice = 0;
  int MaxPurchaseCountWithAd = 0;
  int MaxPurchaseCountWithGem = 0;
  int ApRewardWithAd = 0;
  int ApRewardWithGem = 0;
  int ApChargeTime = 0;     // seconds per point of energy
  int LoginAlarmCount = 0;  // minutes until the reminder
  int FreeGemAmount = 0;
};
BOOST_DESCRIBE_STRUCT(GlobalConfig, (),
                      (LastOpenFloor, ResurrectionGemCost, SpawnEnemyGroupRange, DestroyEnemyDistance,
                       MaxSpawnEnemyCount, PerfromanceRefreshGemCost, MaxPlayPerfromanceRefreshCount,
                       MaxAdsPerfromanceRefreshCount, DefaultPerformanceIndex, InvincibleLongTime,
                       KnockbackBossMultiply, DelayAbilityTimer, MaxAp, PlayApCost, ApGemPrice, MaxPurchaseCountWithAd,
                       MaxPurchaseCountWithGem, ApRewardWithAd, ApRewardWithGem, ApChargeTime, LoginAlarmCount,
                       FreeGemAmount))

// The player character's origin stats at the start of a run, one field per eUnitStatus member of the same name.
// Rates are percentages with 100 as normal.
struct StatusData {
  float Hp = 0;
  float BulletPower = 0;
  float CriticalPower = 0;
  float CriticalPercentage = 0;
  float Defence = 0;
  float Dodge = 0;
  float EquipHpRate = 0;
  float EquipAtkRate = 0;
  float MoveSpeed = 0;
  float AttackDuration = 0;
  float HealItemEffectStatic = 0;
  float HealItemEffectPercentage = 0;
  float BossDamageRate = 0;
  float BossDropEquipRate = 0;
  float DamageAtkRate = 0;
  float DamageHitRate = 0;
  float ItemCollectRadius = 0;
  float BulletSpeedRate = 0;
  float BulletSizeRate = 0;
  float AbilityTimerRate = 0;

  // 0 for None and for any number outside the twenty stats.
  float GetConfigStatus(eUnitStatus status) const;
};
BOOST_DESCRIBE_STRUCT(StatusData, (),
                      (Hp, BulletPower, CriticalPower, CriticalPercentage, Defence, Dodge, EquipHpRate, EquipAtkRate,
                       MoveSpeed, AttackDuration, HealItemEffectStatic, HealItemEffectPercentage, BossDamageRate,
                       BossDropEquipRate, DamageAtkRate, DamageHitRate, ItemCollectRadius, BulletSpeedRate,
                       BulletSizeRate, AbilityTimerRate))

// The event mode's tuning. Delays are minutes.
struct EventSugeryConfig {
  int ItemDailyAddCount = 0;
  int ItemAdsAddCount = 0;
  int ItemAdsDailyLimit = 0;
  int ItemAdsDelayTimer = 0;
  int MovementAdsStageLimit = 0;
  int MovementAdsDelayTimer = 0;
  int HintAdsDailyLimit = 0;
  int HintAdsDelayTimer = 0;
  int ItemReturnGold_0 = 0, ItemReturnGold_1 = 0, ItemReturnGold_2 = 0;  // gold per left-over tool of each kind
};
BOOST_DESCRIBE_STRUCT(EventSugeryConfig, (),
                      (ItemDailyAddCount, ItemAdsAddCount, ItemAdsDailyLimit, ItemAdsDelayTimer, MovementAdsStageLimit,
                       MovementAdsDelayTimer, HintAdsDailyLimit, HintAdsDelayTimer, ItemReturnGold_0, ItemReturnGold_1,
                       ItemReturnGold_2))

}  // namespace pellido
