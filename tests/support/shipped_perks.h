// The perk rows that the game ships, read from its tables as the game reads them, for tests and gallery pages that
// want a weapon as a player would have it rather than a made-up one.
#pragma once

#include <string_view>
#include <vector>

#include "battle/units/ability.h"
#include "foundation/data/performance_data.h"

namespace pellido {

// Every row of the shipped perk table, in table order.
const std::vector<PerformanceInfoData>& ShippedPerkRows();
// A perk's abilities, level by level.
std::vector<AbilityPtr> ShippedLevels(int index);
// The ability of the weapon perk that brings `kind`, at `level`. Throws when there is none.
AbilityPtr ShippedWeaponPerk(std::string_view kind, int level);
// Writes the shipped row of that weapon perk at that level into the game's tables as level `level` of the perk
// `index`, with that perk's texts: the weapon perk of a test stage's small tables.
PerformanceInfoData& PutShippedWeaponPerk(int index, int level, std::string_view kind);

}  // namespace pellido
