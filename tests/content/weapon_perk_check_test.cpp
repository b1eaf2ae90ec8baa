#include "content/content_check.h"
#include "foundation/data/table_fixture.h"

namespace pellido {
namespace {

TEST(ContentTest, TheCheckFindsWeaponPerksThatWouldNotFireAsMeant) {
  TableFixture tables;
  const char* rows = R"([
    {"Index": 101007, "Status": 1, "Type": "Active", "Level": 1, "AbilityType": "AddWeapon", "AbilityParam": "Ring",
     "ConditionType": "CheckTimer", "ConditionParam": 3, "ResetType": "AlwaysReady", "AttackSize": 1, "BulletCount": 4},
    {"Index": 101007, "Status": 1, "Type": "Active", "Level": 2, "AbilityType": "AddWeapon", "AbilityParam": "Ring",
     "ConditionType": "CheckTimer", "ConditionParam": 3, "ResetType": "AlwaysReady", "AttackSize": 1, "BulletCount": 4},
    {"Index": 101001, "Status": 1, "Type": "Active", "Level": 1, "AbilityType": "AddWeapon", "AbilityParam": "Bullet",
     "ConditionType": "StartAbility", "ResetType": "None", "BulletCount": 0}])";
  ContentCheck check(tables.With("Performance_Info", rows).Load());
  check.CheckWeaponPerks();
  const std::vector<std::string> expected{
      "Performance_Info 10100702 BulletCount: every level of a ring perk needs a count of its own",
      "Performance_Info 10100101 ConditionType: a weapon fires on CheckTimer and is AlwaysReady",
      "Performance_Info 10100101 ConditionParam: a weapon with no period and no volley fires every frame",
      "Performance_Info 10100101 AttackSize: shots of size 0 cannot be seen or hit",
      "Performance_Info 10100101 BulletCount: a volley fires at least one shot"};
  EXPECT_EQ(check.problems(), expected);
}

}  // namespace
}  // namespace pellido
