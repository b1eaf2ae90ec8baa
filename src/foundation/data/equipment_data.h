// The rows of the equipment tables: the catalogue, one row per grade, the main ability of each part and grade with
// the price of each of its levels, and the sub-abilities that a new item rolls.
#pragma once

#include <boost/describe.hpp>
#include <string>
#include <vector>

#include "battle/units/ability_types.h"
#include "foundation/data/cached.h"
#include "foundation/save/item.h"

namespace pellido {

enum class eEquipmentPart { None = 0, Hair = 1, Weapon = 2, Accessory = 3, Top = 4, Pants = 5, Shoes = 6, Random = 7 };
BOOST_DESCRIBE_ENUM(eEquipmentPart, None, Hair, Weapon, Accessory, Top, Pants, Shoes, Random)

enum class eEquipmentType { Normal = 0, Special = 1 };
BOOST_DESCRIBE_ENUM(eEquipmentType, Normal, Special)

// What a merge to the next grade consumes.
enum class eEquipmentMerge { NotMerge = 0, SameEquipment = 1, SamePart = 2 };
BOOST_DESCRIBE_ENUM(eEquipmentMerge, NotMerge, SameEquipment, SamePart)

inline constexpr int kEquipmentPartCount = 6;  // Hair to Shoes

struct EquipmentData {
  int Index = 0;  // named by "Equipment/Equipment_" + Index
  int Status = 0;
  std::string LocalKey;  // below "Equipment/", shown by the box opening
  int Set = 0;
  eEquipmentPart Part = eEquipmentPart::None;
  int StartGrade = 0;
  eEquipmentType Type = eEquipmentType::Normal;
  int SpecialAbility = 0;  // for a weapon, its perk
  std::string SubAbility01, SubAbility02, SubAbility03, SubAbility04;

  int GetKey() const { return Index; }
  const std::vector<int>& SubAbility01List() const;
  const std::vector<int>& SubAbility02List() const;
  const std::vector<int>& SubAbility03List() const;
  const std::vector<int>& SubAbility04List() const;
  // Slot 1 to 4.
  const std::vector<int>& SubAbilityList(int slot) const;

 private:
  Cached<std::vector<int>> subAbilityLists_[4];
};
BOOST_DESCRIBE_STRUCT(EquipmentData, (),
                      (Index, Status, LocalKey, Set, Part, StartGrade, Type, SpecialAbility, SubAbility01, SubAbility02,
                       SubAbility03, SubAbility04))

// One grade: its display tier, plus marks, level cap and merge price.
struct EquipmentLevelData {
  int Index = 0;  // the grade
  int Status = 0;
  std::string LocalKey;
  int GradeLocal = 0;
  int PlusCount = 0;
  int MaxLevel = 0;
  eEquipmentMerge MergeCostType = eEquipmentMerge::NotMerge;
  int MergeCostCount = 0;

  int GetKey() const { return Index; }
};
BOOST_DESCRIBE_STRUCT(EquipmentLevelData, (),
                      (Index, Status, LocalKey, GradeLocal, PlusCount, MaxLevel, MergeCostType, MergeCostCount))

struct EquipmentMainAbilityData {
  int Index = 0;  // 301000 + part * 100 + grade
  int Status = 0;
  eAbilityType AbilityType = eAbilityType::None;
  std::string AbilityDetails;
  int Grade = 0;
  eEquipmentPart Part = eEquipmentPart::None;
  int OriginValue = 0;    // at level 1
  int IncreaseValue = 0;  // per level above 1

  static constexpr int KeyOf(eEquipmentPart part, int grade) { return 301000 + static_cast<int>(part) * 100 + grade; }
  int GetKey() const { return Index; }
  int ValueAt(int level) const { return OriginValue + IncreaseValue * (level - 1); }
};
BOOST_DESCRIBE_STRUCT(EquipmentMainAbilityData, (),
                      (Index, Status, AbilityType, AbilityDetails, Grade, Part, OriginValue, IncreaseValue))

// The price of raising an item of Part from Level to the next level.
struct EquipmentMainAbilityCostData {
  int Index = 0;  // 3010000 + part * 1000 + level
  int Level = 0;
  eEquipmentPart Part = eEquipmentPart::None;
  int GoldAmount = 0;
  eItem ScrollType = eItem::None;
  int ScrollAmount = 0;

  static constexpr int KeyOf(eEquipmentPart part, int level) { return 3010000 + static_cast<int>(part) * 1000 + level; }
  int GetKey() const { return Index; }
};
BOOST_DESCRIBE_STRUCT(EquipmentMainAbilityCostData, (), (Index, Level, Part, GoldAmount, ScrollType, ScrollAmount))

struct EquipmentSubAbilityData {
  int Index = 0;
  int Status = 0;
  std::string LocalKey;  // below "Ability/"
  float AbilityDuration = 0;
  int AbilityOverlap = 0;
  eAbilityType AbilityType01 = eAbilityType::None;
  std::string AbilityParam01;
  float Ability01Param01 = 0, Ability01Param02 = 0, Ability01Param03 = 0;
  eAbilityType AbilityType02 = eAbilityType::None;
  std::string AbilityParam02;
  float Ability02Param01 = 0, Ability02Param02 = 0, Ability02Param03 = 0;
  eAbilityType AbilityType03 = eAbilityType::None;
  std::string AbilityParam03;
  float Ability03Param01 = 0, Ability03Param02 = 0, Ability03Param03 = 0;
  eConditionType ConditionType01 = eConditionType::None;
  float ConditionParam01 = 0;
  eConditionType ConditionType02 = eConditionType::None;
  float ConditionParam02 = 0;
  eConditionType ConditionType03 = eConditionType::None;
  float ConditionParam03 = 0;
  eResetType ResetType = eResetType::None;
  float ResetParam = 0;
  float AttackMultiply = 0, AttackDuration = 0, AttackSize = 0;
  int BulletCount = 0;
  float BulletSpeed = 0;
  float DotMultiply = 0, DotTimeTerm = 0;

  int GetKey() const { return Index; }
};
BOOST_DESCRIBE_STRUCT(EquipmentSubAbilityData, (),
                      (Index, Status, LocalKey, AbilityDuration, AbilityOverlap, AbilityType01, AbilityParam01,
                       Ability01Param01, Ability01Param02, Ability01Param03, AbilityType02, AbilityParam02,
                       Ability02Param01, Ability02Param02, Ability02Param03, AbilityType03, AbilityParam03,
                       Ability03Param01, Ability03Param02, Ability03Param03, ConditionType01, ConditionParam01,
                       ConditionType02, ConditionParam02, ConditionType03, ConditionParam03, ResetType, ResetParam,
                       AttackMultiply, AttackDuration, AttackSize, BulletCount, BulletSpeed, DotMultiply, DotTimeTerm))

}  // namespace pellido
