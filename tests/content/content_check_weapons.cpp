// What the weapons need of their perk rows.
#include <boost/describe/enum.hpp>
#include <map>
#include <set>

#include "battle/units/ability_types.h"
#include "battle/weapons/bullet_skin.h"
#include "battle/weapons/companion_weapons.h"
#include "content/content_check.h"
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

}  // namespace pellido
