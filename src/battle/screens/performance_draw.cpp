/*
 * Turns the perk tables and the player's held perks into a weighted list of offers, then draws
 * from it. PerformanceCandidates filters the rows by the draw rules, works out the next level of
 * each perk and raises the weight where a set partner is held. DrawPerformances takes such a list
 * and picks keys without repeats. Neither keeps state between calls, so the caller passes the held
 * perks and the rules in each time.
 */
#include "battle/screens/performance_draw.h"

#include "foundation/data/data_manager.h"
#include "foundation/data/utilities.h"

namespace pellido {
namespace {

const PerformanceConditionData* ConditionOf(int index) {
  return DataManager::getInstance()._DicPerformanceConditionData.Find(index);
}

// A perk that is not held counts as level 0, so its first offer is level 1.
int OwnedLevel(const std::vector<AbilityPtr>& owned, int index) {
  for (const AbilityPtr& ability : owned) {
    if (ability->_Type == Ability::eType::Performance && ability->_Index == index) return ability->_Level;
  }
  return 0;
}

// A perk of another kind in the same set is already held.
bool HoldsSetPartner(const std::vector<AbilityPtr>& owned, const PerformanceConditionData& row) {
  for (const AbilityPtr& ability : owned) {
    if (ability->_Type != Ability::eType::Performance) continue;
    const PerformanceConditionData* held = ConditionOf(ability->_Index);
    if (held && held->Type != row.Type && held->Index != row.Index && held->Set == row.Set) return true;
  }
  return false;
}

// Bonus perks are refused here because they serve only as the fallback when nothing else can be
// offered.
bool IsOfferedHere(const PerformanceConditionData& row, const PerformanceDrawRules& rules) {
  if (row.Status == 0 || row.Type == ePerformanceType::Bonus) return false;
  if (row.Floor > rules.floor) return false;
  if (rules.isFirst && row.Type != ePerformanceType::Active) return false;
  // A weapon's own perk comes only with that weapon.
  return row.Index == rules.weaponPerk || row.Equipment == 0;
}

bool HasUsableText(int key) {
  const PerformanceInfoData* info = DataManager::getInstance()._DicPerformanceInfoData.Find(key);
  return info && info->Status != 0;
}

}  // namespace

std::vector<PerformanceCandidate> PerformanceCandidates(const std::vector<AbilityPtr>& owned,
                                                        const PerformanceDrawRules& rules) {
  const auto& conditions = DataManager::getInstance()._DicPerformanceConditionData;
  std::vector<PerformanceCandidate> candidates;
  for (const auto& [index, row] : conditions) {
    if (!IsOfferedHere(row, rules)) continue;
    const int level = OwnedLevel(owned, row.Index) + 1;
    if (level > row.MaxLevel) continue;
    const bool hasPartner = HoldsSetPartner(owned, row);
    // Perk 12 at level 3 becomes key 1203.
    const int key = PerformanceInfoData::KeyOf(row.Index, level);
    // Without the partner the special level is not offered at all, so a perk just below it stays
    // there until the partner is held. With a base weight of 20, a special level weighs 120 and an
    // ordinary level with a partner 70.
    if (row.Special == 1 && level == row.SpecialLevel) {
      // The special level is the reward for pairing a perk with its partner.
      if (hasPartner) candidates.push_back({key, row.Percentage + kSpecialBonusWeight});
    } else {
      candidates.push_back({key, row.Percentage + (hasPartner ? kSetBonusWeight : 0)});
    }
  }
  // The fallback ignores the floor and first-pick rules. It is decided before the text check
  // below, so the final list can still be empty.
  if (candidates.empty()) {
    for (const auto& [index, row] : conditions) {
      if (row.Status != 0 && row.Type == ePerformanceType::Bonus)
        candidates.push_back({PerformanceInfoData::KeyOf(row.Index, 0), row.Percentage});
    }
  }
  std::erase_if(candidates, [](const PerformanceCandidate& candidate) { return !HasUsableText(candidate.key); });
  return candidates;
}

// Works on its own copy of the list, which shrinks with each draw. Fewer candidates than asked for
// give a shorter result, and none give an empty one.
std::vector<int> DrawPerformances(std::vector<PerformanceCandidate> candidates, int maxCount) {
  std::vector<int> drawn;
  const int count = std::min(maxCount, static_cast<int>(candidates.size()));
  for (int i = 0; i < count; ++i) {
    std::vector<int> keys, weights;
    for (const PerformanceCandidate& candidate : candidates) {
      keys.push_back(candidate.key);
      weights.push_back(candidate.weight);
    }
    const int key = Utilities::GetRandomItem(keys, weights);
    drawn.push_back(key);
    // Removing the drawn key rules out repeats and shifts the odds: of weights 50, 30 and 20, once
    // the first is drawn the others stand at 60 and 40 percent.
    std::erase_if(candidates, [key](const PerformanceCandidate& candidate) { return candidate.key == key; });
  }
  return drawn;
}

}  // namespace pellido
