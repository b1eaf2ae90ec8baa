/*
 * Feeds the content check a small table of faulty weapon perks and compares the full list of
 * complaints. The fixture replaces Performance_Info, the check reads the loaded tables, and its
 * problems come back as text that names table, row key and column.
 */
#include "content/content_check.h"
#include "foundation/data/table_fixture.h"

namespace pellido {
namespace {

TEST(ContentTest, TheCheckFindsWeaponPerksThatWouldNotFireAsMeant) {
  TableFixture tables;
  // A row's key joins Index with two digits of Level, so 101005 at level 6 is reported as
  // 10100506. The first two rows differ only in Level and share BulletCount 4, which makes the
  // second the offender. Columns left out read as 0: 101001 has no AttackSize and is reported for
  // size 0. Some limits are missed narrowly, such as 361 shots where 360 are allowed.
  const char* rows = R"([
    {"Index": 101007, "Status": 1, "Type": "Active", "Level": 1, "AbilityType": "AddWeapon", "AbilityParam": "Ring",
     "ConditionType": "CheckTimer", "ConditionParam": 3, "ResetType": "AlwaysReady", "AttackSize": 1, "BulletCount": 4,
     "DotTimeTerm": 0.5},
    {"Index": 101007, "Status": 1, "Type": "Active", "Level": 2, "AbilityType": "AddWeapon", "AbilityParam": "Ring",
     "ConditionType": "CheckTimer", "ConditionParam": 3, "ResetType": "AlwaysReady", "AttackSize": 1, "BulletCount": 4,
     "DotTimeTerm": 0.5},
    {"Index": 101001, "Status": 1, "Type": "Active", "Level": 1, "AbilityType": "AddWeapon", "AbilityParam": "Bullet",
     "ConditionType": "StartAbility", "ResetType": "None", "BulletCount": 0, "DotTimeTerm": 0.5},
    {"Index": 101005, "Status": 1, "Type": "Active", "Level": 6, "Special": 1, "AbilityType": "AddWeapon",
     "AbilityParam": "Wave", "ConditionType": "CheckTimer", "ConditionParam": 2, "ResetType": "AlwaysReady",
     "AttackSize": 1, "BulletCount": 361},
    {"Index": 101006, "Status": 1, "Type": "Active", "Level": 1, "AbilityType": "AddWeapon", "AbilityParam": "MiniCell",
     "ConditionType": "CheckTimer", "ConditionParam": 2, "ResetType": "AlwaysReady", "AttackSize": 1, "BulletCount": 1,
     "DotTimeTerm": 0.5, "Param01": 6},
    {"Index": 101012, "Status": 1, "Type": "Active", "Level": 1, "AbilityType": "AddWeapon", "AbilityParam": "Medicine",
     "ConditionType": "CheckTimer", "ConditionParam": 2, "ResetType": "AlwaysReady", "AttackSize": 1, "BulletCount": 1,
     "DotTimeTerm": 0.5, "Param01": 0.2}])";
  ContentCheck check(tables.With("Performance_Info", rows).Load());
  check.CheckWeaponPerks();
  // Order counts in this comparison. Problems follow the rows as written, not their keys, which is
  // why 10100702 comes before 10100101. One row may give several problems: 101001 alone gives
  // four, so the check must go on after its first find.
  const std::vector<std::string> expected{
      "Performance_Info 10100702 BulletCount: every level of a ring perk needs a count of its own",
      "Performance_Info 10100101 ConditionType: a weapon fires on CheckTimer and is AlwaysReady",
      "Performance_Info 10100101 ConditionParam: a weapon with no period and no volley fires every frame",
      "Performance_Info 10100101 AttackSize: shots of size 0 cannot be seen or hit",
      "Performance_Info 10100101 BulletCount: a volley fires at least one shot",
      "Performance_Info 10100506 DotTimeTerm: repeated hits need a tick above 0",
      "Performance_Info 10100506 BulletCount: a ring has 1 to 360 shots",
      "Performance_Info 10100506 Special: this weapon has no special volley: it would fire nothing",
      "Performance_Info 10100601 Param01: the cells shown are 1 up to the cells there are",
      "Performance_Info 10101201 ConditionType: the medicine aura is set once, as it is taken: no trigger",
      "Performance_Info 10101201 Param01: the aura's slow is a share of speed from -1 to 0"};
  // Comparing the whole list also catches a false alarm, for example on the first ring row, which
  // has nothing wrong with it.
  EXPECT_EQ(check.problems(), expected);
}

}  // namespace
}  // namespace pellido
