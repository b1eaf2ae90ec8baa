// What the weapons need of their perk rows.
#include <boost/describe/enum.hpp>
#include <map>
#include <set>

#include "battle/units/ability_types.h"
#include "battle/weapons/bullet_skin.h"
#include "content/content_check.h"
#include "foundation/data/performance_data.h"

namespace pellido {

void ContentCheck::CheckWeaponPerks() {
  std::map<int, std::set<int>> ringCounts;
  for (const auto& [key, row] : store_._DicPerformanceInfoData) {
    if (row.AbilityType != eAbilityType::AddWeapon) continue;
    // Fired by the clock and armed again straight away, or the weapon fires once and never again.
    if (row.ConditionType != eConditionType::CheckTimer || row.ResetType != eResetType::AlwaysReady)
      Fail("Performance_Info", key, "ConditionType", "a weapon fires on CheckTimer and is AlwaysReady");
    if (row.ConditionParam <= 0 && row.AttackDuration <= 0)
      Fail("Performance_Info", key, "ConditionParam", "a weapon with no period and no volley fires every frame");
    if (row.AttackSize <= 0) Fail("Performance_Info", key, "AttackSize", "shots of size 0 cannot be seen or hit");
    if (row.BulletCount < 1) Fail("Performance_Info", key, "BulletCount", "a volley fires at least one shot");
    // Rings are rebuilt only when their count changes, so a level with the same count keeps the last level's orbs.
    if (row.AbilityParam == "Ring" && !ringCounts[row.Index].insert(row.BulletCount).second)
      Fail("Performance_Info", key, "BulletCount", "every level of a ring perk needs a count of its own");
  }
  // A skin dresses every look of the shots, or the shots of that look are invisible while it is worn.
  for (const auto& [key, row] : store_._DicSkinData) {
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<eBulletSkin>>([&](auto look) {
      RequirePicture("Skin", key, "BulletSkinName", fmt::format("bullet/{}_{}", look.name, row.BulletSkinName));
    });
  }
}

}  // namespace pellido
