// The rows of the perk tables (when a perk is offered, what each of its levels gives, the run's perk level ladder)
// and of the account level ladder with the reward for leaving each level.
#pragma once

#include <boost/describe.hpp>
#include <string>

#include "battle/units/ability_types.h"
#include "foundation/data/cached.h"
#include "foundation/save/item.h"

namespace pellido {

enum class ePerformanceType { Active = 0, Passive = 1, Bonus = 2, Special = 3 };
BOOST_DESCRIBE_ENUM(ePerformanceType, Active, Passive, Bonus, Special)

struct PerformanceConditionData {
  int Index = 0;  // the perk, 100000 to 199999
  int Status = 0;
  ePerformanceType Type = ePerformanceType::Active;
  int Percentage = 0;  // base weight in the offer draw
  int Set = 0;         // perks of one set and different types raise each other's weight
  int MaxLevel = 0;
  int Special = 0;
  int SpecialLevel = 0;
  int Equipment = 0;  // non-zero: offered only with this weapon
  int Floor = 0;      // the lowest floor that offers it

  int GetKey() const { return Index; }
};
BOOST_DESCRIBE_STRUCT(PerformanceConditionData, (),
                      (Index, Status, Type, Percentage, Set, MaxLevel, Special, SpecialLevel, Equipment, Floor))

// One level of one perk, stored under Index * 100 + Level.
struct PerformanceInfoData {
  int Index = 0;
  int Status = 0;
  ePerformanceType Type = ePerformanceType::Active;
  int Level = 0;  // 0 for bonus perks
  int Special = 0;
  std::string LocalKeyTitle, LocalKeyExp;  // below "Ability/"
  eAbilityType AbilityType = eAbilityType::None;
  std::string AbilityParam;
  float AbilityDuration = 0;  // a perk's ability does not take it
  eConditionType ConditionType = eConditionType::None;
  float ConditionParam = 0;
  eResetType ResetType = eResetType::None;
  float ResetParam = 0;
  float AttackMultiply = 0, AttackDuration = 0, AttackSize = 0;
  int BulletCount = 0;
  float BulletSpeed = 0;
  float DotMultiply = 0, DotTimeTerm = 0;
  float Param01 = 0, Param02 = 0, Param03 = 0;

  static constexpr int KeyOf(int index, int level) { return index * 100 + level; }
  int GetKey() const { return KeyOf(Index, Level); }
};
BOOST_DESCRIBE_STRUCT(PerformanceInfoData, (),
                      (Index, Status, Type, Level, Special, LocalKeyTitle, LocalKeyExp, AbilityType, AbilityParam,
                       AbilityDuration, ConditionType, ConditionParam, ResetType, ResetParam, AttackMultiply,
                       AttackDuration, AttackSize, BulletCount, BulletSpeed, DotMultiply, DotTimeTerm, Param01, Param02,
                       Param03))

// The run's perk experience needed to rise from Level - 1 to Level.
struct PerformanceLevelData {
  int Level = 0;
  int Exp = 0;

  int GetKey() const { return Level; }
};
BOOST_DESCRIBE_STRUCT(PerformanceLevelData, (), (Level, Exp))

// An account level: the experience to leave it, and what leaving it pays.
struct LevelData {
  int Level = 0;
  int Exp = 0;
  eItem Type = eItem::None;
  int Amount = 0;
  int Index = 0;

  int GetKey() const { return Level; }
  // The reward for leaving this level.
  const pellido::Item& Item() const {
    return item_.Get([this] { return pellido::Item(Type, Amount, Index, 1); });
  }

 private:
  Cached<pellido::Item> item_;
};
BOOST_DESCRIBE_STRUCT(LevelData, (), (Level, Exp, Type, Amount, Index))

}  // namespace pellido
