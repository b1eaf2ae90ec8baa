/*
 * Plants three perk rows and runs the picture rule alone over them, so the outcome depends on
 * these rows and on the picture files in the art folder.
 */
#include "content/content_check.h"
#include "foundation/data/table_fixture.h"

namespace pellido {
namespace {

TEST(PerkIconsTest, EveryPerkNeedsItsOwnOrItsWeaponsPictureAndASpecialOneItsSpecialPicture) {
  TableFixture tables;
  DataManager& store = tables
                           .With("Performance_Condition", R"([
              {"Index": 101003, "Status": 1, "Type": "Active", "MaxLevel": 1, "Special": 1, "SpecialLevel": 1},
              {"Index": 109998, "Status": 1, "Type": "Active", "MaxLevel": 1, "Special": 1, "SpecialLevel": 1},
              {"Index": 109999, "Status": 0, "Type": "Passive", "MaxLevel": 1}])")
                           .With("Performance_Info", R"([
              {"Index": 101003, "Level": 1, "Status": 1, "Type": "Active", "AbilityType": "AddWeapon",
               "AbilityParam": "Syringe"},
              {"Index": 109998, "Level": 1, "Status": 1, "Type": "Active", "AbilityType": "AddWeapon",
               "AbilityParam": "Teapot"}])")
                           .Load();
  ContentCheck check(store);
  check.CheckPerkIcons();
  // The order is free but the list is exact, so 101003, a Syringe perk, must raise nothing. 109998
  // fails twice, for its plain and its special picture, as Teapot gives it none to fall back on.
  // 109999 is not special and fails once, although its Status is 0.
  EXPECT_THAT(check.problems(), testing::UnorderedElementsAre(
                                    "Performance_Condition 109998 Index: no picture art/perk/109998.svg",
                                    "Performance_Condition 109998 Special: no picture art/perk/109998_special.svg",
                                    "Performance_Condition 109999 Index: no picture art/perk/109999.svg"));
}

}  // namespace
}  // namespace pellido
