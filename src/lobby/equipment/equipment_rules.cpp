/*
 * Works out the worn equipment's totals, the list orders and the merge materials from the save and
 * the data tables. Nothing here changes the save. OverallStats runs through the abilities in three
 * passes, because growth can raise the rate at which equipment counts. Materials answers for one
 * target by testing the owned pieces, while MaterialCounter tallies them once and then answers by
 * lookup; both must follow the same rule, so a change to IsMaterial has to be matched in the
 * counter.
 */
#include "lobby/equipment/equipment_rules.h"

#include <algorithm>

#include "battle/units/ability.h"
#include "foundation/data/data_manager.h"
#include "foundation/save/game_data_manager.h"

namespace pellido::EquipmentRules {
namespace {

constexpr eEquipmentPart kParts[] = {eEquipmentPart::Hair, eEquipmentPart::Weapon, eEquipmentPart::Accessory,
                                     eEquipmentPart::Top,  eEquipmentPart::Pants,  eEquipmentPart::Shoes};
constexpr float kFullRate = 100;
constexpr float kPercent = 0.01f;

// A single condition other than None in any slot makes the ability count as triggered.
bool HasNoTrigger(const Ability& ability) {
  return std::ranges::all_of(ability._ConditionType, [](eConditionType type) { return type == eConditionType::None; });
}

// Calls effect(kind, status, value) for every static or percentage effect of the abilities without a trigger.
template <class Effect>
void ForEachCountedEffect(const std::vector<AbilityPtr>& abilities, Effect&& effect) {
  for (const AbilityPtr& ability : abilities) {
    if (!ability || !HasNoTrigger(*ability)) continue;
    for (int i = 0; i < Ability::MAXABILITYCOUNT; ++i) {
      const eAbilityType kind = ability->_AbilityType[i];
      if (kind != eAbilityType::IncreaseStatusStatic && kind != eAbilityType::IncreaseStatusPercentage) continue;
      effect(kind == eAbilityType::IncreaseStatusStatic, ability->_AbilityParam[i], ability->_AbilityParam01[i]);
    }
  }
}

// The keys that both orders end on: the catalogue group, then the part, then the number within the group.
int CompareTail(const Equipment& a, const Equipment& b) {
  if (a.Index / 10000 != b.Index / 10000) return a.Index / 10000 > b.Index / 10000 ? -1 : 1;
  if (a.Part != b.Part) return a.Part < b.Part ? -1 : 1;
  if (a.Index % 10000 != b.Index % 10000) return a.Index % 10000 > b.Index % 10000 ? -1 : 1;
  return 0;
}

const EquipmentLevelData* GradeRow(int grade) { return DataManager::getInstance()._DicEquipmentLevelData.Find(grade); }

// Passing the grade as its own target makes the tier test hold by itself, which leaves the test
// for a base grade.
bool IsBaseLevelOne(const Equipment& piece) {
  return piece.MainAbility == 1 && IsCostAbleGrade(piece.Grade, piece.Grade);
}

}  // namespace

Totals OverallStats() {
  const DataManager& tables = DataManager::getInstance();
  const GameDataManager& save = GameDataManager::getInstance();
  const std::vector<AbilityPtr> growth = save.GetGrowthAbilityList();

  // First pass: growth sets the percentage at which equipment values count. Steps apply in list
  // order, so order matters: from 100, a static 10 and then a percentage of 10 give 121, the other
  // way round 120.
  float atkRate = kFullRate, hpRate = kFullRate;
  ForEachCountedEffect(growth, [&](bool isStatic, const std::string& status, float value) {
    // A status that names neither rate gives null and is skipped.
    float* rate = status == "EquipAtkRate" ? &atkRate : status == "EquipHpRate" ? &hpRate : nullptr;
    if (!rate) return;
    *rate = isStatic ? *rate + value : *rate + *rate * value * kPercent;
  });

  float atk = std::trunc(static_cast<float>(tables._ConfigStatusData.BulletPower));
  float hp = std::trunc(static_cast<float>(tables._ConfigStatusData.Hp));
  float atkMul = 1, hpMul = 1;
  // Second pass: the worn pieces, scaled by the rates. At a rate of 110, a static 50 adds 55 and a
  // percentage of 20 adds 0.22 to the multiplier. Percentages add up instead of compounding.
  for (const eEquipmentPart part : kParts) {
    ForEachCountedEffect(save.GetEquipmentAbilityList(part),
                         [&](bool isStatic, const std::string& status, float value) {
                           if (status == "BulletPower") {
                             if (isStatic)
                               atk += atkRate * kPercent * value;
                             else
                               atkMul += atkRate * kPercent * value * kPercent;
                           } else if (status == "Hp") {
                             if (isStatic)
                               hp += hpRate * kPercent * value;
                             else
                               hpMul += hpRate * kPercent * value * kPercent;
                           }
                         });
  }
  // Third pass: growth's own bonuses count in full, without the equipment rates.
  ForEachCountedEffect(growth, [&](bool isStatic, const std::string& status, float value) {
    if (status == "BulletPower") {
      if (isStatic)
        atk += value;
      else
        atkMul += value * kPercent;
    } else if (status == "Hp") {
      if (isStatic)
        hp += value;
      else
        hpMul += value * kPercent;
    }
  });
  // The multiplier covers the base and every static bonus, whichever pass added it, so it is
  // applied after all three. An attack sum of 155 with a multiplier of 1.22 gives 189.1, shown as
  // 189.
  const float atkTotal = atkMul * atk, hpTotal = hpMul * hp;
  return {RoundToInt(atkTotal), RoundToInt(hpTotal)};
}

void SortForList(std::vector<const Equipment*>& pieces, bool sortByLevel) {
  std::ranges::stable_sort(pieces, [sortByLevel](const Equipment* a, const Equipment* b) {
    // Pairs compare by their first value, then the second, so the chosen key leads and the other
    // breaks ties. In level order, level 10 of grade 2 comes before level 9 of grade 5.
    const std::pair first{sortByLevel ? a->MainAbility : a->Grade, sortByLevel ? a->Grade : a->MainAbility};
    const std::pair second{sortByLevel ? b->MainAbility : b->Grade, sortByLevel ? b->Grade : b->MainAbility};
    if (first != second) return first > second;
    return CompareTail(*a, *b) < 0;
  });
}

// The test is one-sided: selectGrade has to be a base with a row in the table, while targetGrade
// may have a plus as long as the tier is the same.
bool IsCostAbleGrade(int selectGrade, int targetGrade) {
  const DataManager& tables = DataManager::getInstance();
  const EquipmentLevelData* select = GradeRow(selectGrade);
  return select && select->PlusCount <= 0 &&
         tables.ConvertGradeToGradeLocal(selectGrade) == tables.ConvertGradeToGradeLocal(targetGrade);
}

bool IsMaterial(const Equipment& material, const Equipment& target) {
  const EquipmentLevelData* grade = GradeRow(target.Grade);
  // Comparing keys keeps the target from being spent on itself; another copy with the same Index
  // has its own key and passes.
  if (!grade || material.MainAbility != 1 || material.Key == target.Key) return false;
  if (!IsCostAbleGrade(material.Grade, target.Grade)) return false;
  switch (grade->MergeCostType) {
    case eEquipmentMerge::SameEquipment: return material.Index == target.Index;
    case eEquipmentMerge::SamePart: return material.Part == target.Part;
    default: return false;
  }
}

// The pointers lead to the pieces in the save, not to copies, so they must not be kept across a
// change to the owned list.
std::vector<const Equipment*> Materials(const Equipment& target) {
  std::vector<const Equipment*> materials;
  for (const auto& [key, piece] : GameDataManager::getInstance()._Equipment) {
    if (IsMaterial(piece, target)) materials.push_back(&piece);
  }
  return materials;
}

// The counts are a snapshot: after a merge, a level-up or a new piece, build a new counter. Each
// piece that qualifies is entered in both maps, since the target's grade decides which one is
// asked.
MaterialCounter::MaterialCounter() {
  const DataManager& tables = DataManager::getInstance();
  for (const auto& [key, piece] : GameDataManager::getInstance()._Equipment) {
    if (!IsBaseLevelOne(piece)) continue;
    const int tier = tables.ConvertGradeToGradeLocal(piece.Grade);
    ++byIndex_[{tier, piece.Index}];
    ++byPart_[{tier, static_cast<int>(piece.Part)}];
  }
}

int MaterialCounter::CountFor(const Equipment& target) const {
  const EquipmentLevelData* grade = GradeRow(target.Grade);
  if (!grade) return 0;
  const int tier = DataManager::getInstance().ConvertGradeToGradeLocal(target.Grade);
  const auto count = [](const auto& counts, std::pair<int, int> key) {
    const auto found = counts.find(key);
    return found == counts.end() ? 0 : found->second;
  };
  // The target itself is never its own material.
  const int self = IsBaseLevelOne(target) ? 1 : 0;
  switch (grade->MergeCostType) {
    case eEquipmentMerge::SameEquipment: return count(byIndex_, {tier, target.Index}) - self;
    case eEquipmentMerge::SamePart: return count(byPart_, {tier, static_cast<int>(target.Part)}) - self;
    default: return 0;
  }
}

bool MaterialCounter::IsMergeAble(const Equipment& target) const {
  const EquipmentLevelData* grade = GradeRow(target.Grade);
  // NotMerge is ruled out by name, because its count of 0 would satisfy a row that asks for 0.
  return grade && grade->MergeCostType != eEquipmentMerge::NotMerge && CountFor(target) >= grade->MergeCostCount;
}

}  // namespace pellido::EquipmentRules
