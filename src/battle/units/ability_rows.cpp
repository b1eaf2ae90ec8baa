// How an ability is built from each kind of table row.
#include <boost/describe.hpp>
#include <charconv>

#include "battle/units/ability.h"
#include "battle/units/ability_types.h"
#include "battle/units/unit_status.h"
#include "foundation/data/equipment_data.h"
#include "foundation/data/meta_data.h"
#include "foundation/data/performance_data.h"

namespace pellido {
namespace {

constexpr int kSkinAbilityBase = 303000;

// Reads a status given by name or by number, the name first. The number must fill the whole text:
// "12" gives the member numbered 12, while "12a" gives None. A number is cast without a check that
// such a member exists.
eUnitStatus StatusNamed(const std::string& text) {
  if (text.empty()) return eUnitStatus::None;
  eUnitStatus status = eUnitStatus::None;
  if (boost::describe::enum_from_string(text.c_str(), status)) return status;
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error == std::errc{} && end == text.data() + text.size()) return static_cast<eUnitStatus>(number);
  return eUnitStatus::None;
}

}  // namespace

// Fills all five arrays at one slot, so they stay in step. The status array is not touched here,
// which is why InitAbilityParamUnitStatusEnums has to follow.
void Ability::SetEffect(int slot, eAbilityType type, std::string param, float first, float second, float third) {
  _AbilityType[slot] = type;
  _AbilityParam[slot] = std::move(param);
  _AbilityParam01[slot] = first;
  _AbilityParam02[slot] = second;
  _AbilityParam03[slot] = third;
}

// Fits rows with three numbered trigger columns. The template bodies live in this file, so only
// constructors defined here can use them.
template <class Row>
void Ability::TakeTriggers(const Row& row) {
  _ConditionType = {row.ConditionType01, row.ConditionType02, row.ConditionType03};
  _ConditionParam = {row.ConditionParam01, row.ConditionParam02, row.ConditionParam03};
  _ResetType = row.ResetType;
  _ResetParam = row.ResetParam;
}

template <class Row>
void Ability::TakeWeaponValues(const Row& row) {
  _AttackMultiply = row.AttackMultiply;
  _AttackDuration = row.AttackDuration;
  _AttackSize = row.AttackSize;
  _BulletCount = row.BulletCount;
  _BulletSpeed = row.BulletSpeed;
  _DotMultiply = row.DotMultiply;
  _DotTimeTerm = row.DotTimeTerm;
}

// Run once the effects are set, as it reads their text parameters. Text that names no status
// simply becomes None, so it can run over every slot, whatever its effect.
void Ability::InitAbilityParamUnitStatusEnums() {
  for (int i = 0; i < MAXABILITYCOUNT; ++i) _AbilityParamUnitStatus[i] = StatusNamed(_AbilityParam[i]);
}

// A perk row has one effect and one trigger. The other slots keep None, which IsConditionAble
// skips, and the duration stays 0.
Ability::Ability(const PerformanceInfoData& row) {
  _Type = eType::Performance;
  _Index = row.Index;
  _Level = row.Level;
  SetEffect(0, row.AbilityType, row.AbilityParam, row.Param01, row.Param02, row.Param03);
  _ConditionType[0] = row.ConditionType;
  _ConditionParam[0] = row.ConditionParam;
  _ResetType = row.ResetType;
  _ResetParam = row.ResetParam;
  TakeWeaponValues(row);
  _IsSpecial = row.Special == 1;
  // The other constructors leave this false.
  _IsDisplay = true;
  InitAbilityParamUnitStatusEnums();
}

Ability::Ability(const GrowthData& row) {
  _Type = eType::Growth;
  _Index = row.Index;
  // Growth rows bring no weapon values, so _AttackDuration is not set from the row.
  SetEffect(0, row.AbilityType01, row.AbilityParam01, row.Ability01Param01, row.Ability01Param02, row.Ability01Param03);
  TakeTriggers(row);
  _AbilityDuration = row.AbilityDuration;
  InitAbilityParamUnitStatusEnums();
}

// The amount comes from the caller, not from the row. No triggers or reset rule are set, so both
// stay None.
Ability::Ability(const EquipmentMainAbilityData& row, float value) {
  _Type = eType::Equipment;
  _Index = row.Index;
  SetEffect(0, row.AbilityType, row.AbilityDetails, value);
  InitAbilityParamUnitStatusEnums();
}

// The fullest row: it alone fills all three effects and sets a stack limit.
Ability::Ability(const EquipmentSubAbilityData& row) {
  _Type = eType::Equipment;
  _Index = row.Index;
  SetEffect(0, row.AbilityType01, row.AbilityParam01, row.Ability01Param01, row.Ability01Param02, row.Ability01Param03);
  SetEffect(1, row.AbilityType02, row.AbilityParam02, row.Ability02Param01, row.Ability02Param02, row.Ability02Param03);
  SetEffect(2, row.AbilityType03, row.AbilityParam03, row.Ability03Param01, row.Ability03Param02, row.Ability03Param03);
  TakeTriggers(row);
  TakeWeaponValues(row);
  _AbilityDuration = row.AbilityDuration;
  _AbilityOverlap = row.AbilityOverlap;
  InitAbilityParamUnitStatusEnums();
}

Ability::Ability(const SkinData& row) {
  _Type = eType::Equipment;
  // Keeps the last three digits and moves them into a range of their own: 5012 becomes 303012.
  // Skins that share those digits share an index.
  _Index = row.Index % 1000 + kSkinAbilityBase;
  SetEffect(0, row.AbilityType, row.AbilityParam, row.Param);
  InitAbilityParamUnitStatusEnums();
}

}  // namespace pellido
