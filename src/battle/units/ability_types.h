// What an ability does, what sets it off and when it is armed again. Table cells name these members, so the
// numbers are part of the table format and never change.
#pragma once

#include <boost/describe/enum.hpp>

namespace pellido {

// The underlying type must stay the default int, because ability.h declares these enums ahead
// without naming one. A new effect that should hold while applied also belongs in IsLasting in
// ability.cpp.
enum class eAbilityType {
  None = 0,
  IncreaseStatusStatic = 1,
  IncreaseStatusPercentage = 2,
  AddWeapon = 3,
  AddWeaponParam = 4,
  AddShield = 5,
  AddAbility = 6,
  AddAbilityParam = 7,
  AddItem = 8,
  AddItemRandom = 9,
  OpenPerformance = 10,
  HealPackStatic = 11,
  HealPackPercentage = 12,
  ApplyPlayerCrowdControl = 13,
  ApplyEnemyAllCrowdControl = 14,
  ApplyAttackCrowdControl = 15,
  ApplyAttackStatusStatic = 16,
  ApplyAttackStatusPercentage = 17,
  ApplyInvincible = 18,
};
// Lookup by name sees only the members listed here, so a new one must be added to this list as
// well.
BOOST_DESCRIBE_ENUM(eAbilityType, None, IncreaseStatusStatic, IncreaseStatusPercentage, AddWeapon, AddWeaponParam,
                    AddShield, AddAbility, AddAbilityParam, AddItem, AddItemRandom, OpenPerformance, HealPackStatic,
                    HealPackPercentage, ApplyPlayerCrowdControl, ApplyEnemyAllCrowdControl, ApplyAttackCrowdControl,
                    ApplyAttackStatusStatic, ApplyAttackStatusPercentage, ApplyInvincible)

enum class eConditionType {
  None = 0,
  WaveEnter = 1,
  WaveExit = 2,
  StartGame = 3,
  FinishGame = 4,
  PerfromanceExit = 5,
  // The reported value is an amount to take off the countdown, as it is for MovePlayer.
  CheckTimer = 6,
  // The value is the run's running total, measured from the count at which the ability was armed;
  // KillEnemyCount works alike.
  AttackEnemyCount = 7,
  // The reported value plays no part; a fresh draw against the parameter decides.
  AttackEnemyPercentage = 8,
  // Passes at or below the parameter, the limit included. The Out and Upper kinds pass at or above
  // it.
  AttackEnemyInRadius = 9,
  AttackEnemyOutRadius = 10,
  AttackEnemyUnderHpPercentage = 11,
  AttackEnemyUpperHpPercentage = 12,
  AttackEnemyWeapon = 13,
  AttackBoss = 14,
  AttackCritical = 15,
  HitPlayer = 16,
  HitPlayerPercentage = 17,
  HitShield = 18,
  KillEnemyCount = 19,
  KillEnemyPercentage = 20,
  KillBoss = 21,
  DeadPlayer = 22,
  EndurePlayer = 23,
  MovePlayer = 24,
  UnderPlayerHpStatic = 25,
  UnderPlayerHpPercentage = 26,
  UpperPlayerMoveSpeed = 27,
  GetDropItem_HealPack = 28,
  GetDropItem_Invincible = 29,
  // A gate rather than an event: the other triggers do not wait for it.
  RandomPercentage = 30,
  // The value is the _Index of the ability that started, and the parameter must equal it.
  StartAbility = 31,
  FinishAbility = 32,
};
BOOST_DESCRIBE_ENUM(eConditionType, None, WaveEnter, WaveExit, StartGame, FinishGame, PerfromanceExit, CheckTimer,
                    AttackEnemyCount, AttackEnemyPercentage, AttackEnemyInRadius, AttackEnemyOutRadius,
                    AttackEnemyUnderHpPercentage, AttackEnemyUpperHpPercentage, AttackEnemyWeapon, AttackBoss,
                    AttackCritical, HitPlayer, HitPlayerPercentage, HitShield, KillEnemyCount, KillEnemyPercentage,
                    KillBoss, DeadPlayer, EndurePlayer, MovePlayer, UnderPlayerHpStatic, UnderPlayerHpPercentage,
                    UpperPlayerMoveSpeed, GetDropItem_HealPack, GetDropItem_Invincible, RandomPercentage, StartAbility,
                    FinishAbility)

enum class eResetType {
  None = 0,
  // Used arms the ability again within the same call, so it never rests in the Used state.
  AlwaysReady = 1,
  // The parameter is in seconds, scaled by the holder's timer rate and never shorter than the
  // volley and its pause.
  ResetTimer = 2,
  // Checked while the ability is applied as well as when it is used, so crossing the limit also
  // cuts an application short.
  UnderPlayerHpPercentage = 3,
  UpperPlayerHpPercentage = 4,
};
BOOST_DESCRIBE_ENUM(eResetType, None, AlwaysReady, ResetTimer, UnderPlayerHpPercentage, UpperPlayerHpPercentage)

}  // namespace pellido
