// The perk offers of a level-up: which perk levels may come up, how likely each is, and the draw among them.
// Kept apart from the choice screen so that the rules read, and can be tried, without a screen.
#pragma once

#include <vector>

#include "battle/units/ability.h"

namespace pellido {

struct PerformanceCandidate {
  int key = 0;  // perk index * 100 + the offered level
  int weight = 0;
};

struct PerformanceDrawRules {
  int weaponPerk = 0;  // the equipped weapon's perk, or the default one without a weapon
  int floor = 0;
  bool isFirst = false;  // the run's first pick offers active perks only
};

// Extra weight for a perk whose set partner of another kind the player already holds.
inline constexpr int kSetBonusWeight = 50;
// The weight a special level gets on top of its base, once its set partner is held.
inline constexpr int kSpecialBonusWeight = 100;

// Every perk level that may be offered now, in table order, with its weight; with none, the bonus perks at level 0.
// Levels whose text row is missing or switched off are left out.
std::vector<PerformanceCandidate> PerformanceCandidates(const std::vector<AbilityPtr>& owned,
                                                        const PerformanceDrawRules& rules);
// Up to `maxCount` different keys in the order drawn, each by weight among those not drawn yet.
std::vector<int> DrawPerformances(std::vector<PerformanceCandidate> candidates, int maxCount);

}  // namespace pellido
