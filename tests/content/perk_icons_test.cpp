#include "content/content_check.h"
#include "foundation/data/table_fixture.h"

namespace pellido {
namespace {

TEST(PerkIconsTest, EveryPerkNeedsItsPictureAndASpecialOneItsSpecialPicture) {
  TableFixture tables;
  DataManager& store = tables
                           .With("Performance_Condition", R"([
                               {"Index": 101001, "Status": 1, "Type": "Active", "MaxLevel": 6, "Special": 1,
                                "SpecialLevel": 6},
                               {"Index": 109998, "Status": 1, "Type": "Active", "MaxLevel": 6, "Special": 1,
                                "SpecialLevel": 6},
                               {"Index": 109999, "Status": 0, "Type": "Passive", "MaxLevel": 5}])")
                           .Load();
  ContentCheck check(store);
  check.CheckPerkIcons();
  EXPECT_THAT(check.problems(), testing::UnorderedElementsAre(
                                    "Performance_Condition 109998 Index: no picture art/perk/icon_109998.svg",
                                    "Performance_Condition 109998 Special: no picture art/perk/special_109998.svg",
                                    "Performance_Condition 109999 Index: no picture art/perk/icon_109999.svg"));
}

}  // namespace
}  // namespace pellido
