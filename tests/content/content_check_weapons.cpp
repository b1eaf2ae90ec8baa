// What the weapons need of their perk rows, and the abilities of their amounts.
#include <boost/describe/enum.hpp>
#include <map>
#include <set>

#include "battle/units/ability.h"
#include "battle/units/ability_types.h"
#include "battle/weapons/bullet_skin.h"
#include "battle/weapons/companion_weapons.h"
#include "content/content_check.h"
#include "foundation/data/equipment_data.h"
#include "foundation/data/meta_data.h"
#include "foundation/data/performance_data.h"

namespace pellido {

void ContentCheck::CheckWeaponPerks() {
  std::map<int, std::set<int>> ringCounts;
  for (const auto& [key, row] : store_._DicPerformanceInfoData) {
    if (row.AbilityType != eAbilityType::AddWeapon) continue;
    const std::string& kind = row.AbilityParam;
    if (kind == "Medicine") {
      // The aura is kept from the moment it is set: a timer would build it again, with its sound, every period.
      if (row.ConditionType != eConditionType::None)
        Fail("Performance_Info", key, "ConditionType", "the medicine aura is set once, as it is taken: no trigger");
    } else {
      // Fired by the clock and armed again straight away, or the weapon fires once and never again.
      if (row.ConditionType != eConditionType::CheckTimer || row.ResetType != eResetType::AlwaysReady)
        Fail("Performance_Info", key, "ConditionType", "a weapon fires on CheckTimer and is AlwaysReady");
      if (row.ConditionParam <= 0 && row.AttackDuration <= 0)
        Fail("Performance_Info", key, "ConditionParam", "a weapon with no period and no volley fires every frame");
    }
    if (row.AttackSize <= 0) Fail("Performance_Info", key, "AttackSize", "shots of size 0 cannot be seen or hit");
    if (row.BulletCount < 1) Fail("Performance_Info", key, "BulletCount", "a volley fires at least one shot");
    // Rings are rebuilt only when their count changes, so a level with the same count keeps the last level's orbs.
    if (row.AbilityParam == "Ring" && !ringCounts[row.Index].insert(row.BulletCount).second)
      Fail("Performance_Info", key, "BulletCount", "every level of a ring perk needs a count of its own");
    if (row.DotTimeTerm <= 0) Fail("Performance_Info", key, "DotTimeTerm", "repeated hits need a tick above 0");
    // A ring of n shots steps by 360 div n degrees: 0 never ends, and above 360 nothing is fired.
    if ((kind == "Wave" || kind == "Absorption") && (row.BulletCount < 1 || row.BulletCount > 360))
      Fail("Performance_Info", key, "BulletCount", "a ring has 1 to 360 shots");
    if ((kind == "Wave" || kind == "Absorption") && row.Special == 1)
      Fail("Performance_Info", key, "Special", "this weapon has no special volley: it would fire nothing");
    if (kind == "MiniCell" && (row.Param01 < 1 || row.Param01 > PlayerWeaponMiniCell::kCellCount))
      Fail("Performance_Info", key, "Param01", "the cells shown are 1 up to the cells there are");
    if (kind == "Medicine" && (row.Param01 > 0 || row.Param01 < -1))
      Fail("Performance_Info", key, "Param01", "the aura's slow is a share of speed from -1 to 0");
  }
  // A skin dresses every look of the shots, or the shots of that look are invisible while it is worn.
  for (const auto& [key, row] : store_._DicSkinData) {
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<eBulletSkin>>([&](auto look) {
      RequirePicture("Skin", key, "BulletSkinName", fmt::format("bullet/{}_{}", look.name, row.BulletSkinName));
    });
  }
}

// The effects that act by their first number do nothing with a whole part of 0: an ability that shows its seconds
// from its duration must still give them to its invincibility.
void ContentCheck::CheckAbilityAmounts() {
  const auto check = [&](std::string_view table, int key, const Ability& ability) {
    for (int slot = 0; slot < Ability::MAXABILITYCOUNT; ++slot) {
      const float amount = ability._AbilityParam01[slot];
      const std::string column = fmt::format("effect {}", slot + 1);
      switch (ability._AbilityType[slot]) {
        case eAbilityType::ApplyInvincible:
          if (amount <= 0) Fail(table, key, column, "invincibility needs its seconds in the first number");
          break;
        case eAbilityType::HealPackStatic:
        case eAbilityType::HealPackPercentage:
          if (amount < 1) Fail(table, key, column, "a heal of less than 1 heals nothing");
          break;
        default: break;
      }
    }
  };
  for (const auto& [key, row] : store_._DicPerformanceInfoData) check("Performance_Info", key, Ability(row));
  for (const auto& [key, row] : store_._DicGrowthData) check("Growth", key, Ability(row));
  for (const auto& [key, row] : store_._DicEquipmentSubAbilityData) check("Equipment_SubAbility", key, Ability(row));
  for (const auto& [key, row] : store_._DicSkinData) check("Skin", key, Ability(row));
}

}  // namespace pellido
