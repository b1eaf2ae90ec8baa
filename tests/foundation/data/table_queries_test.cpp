/*
 * Checks the lookups made on loaded tables: rows filtered by status, rows found by floor and wave,
 * abilities chosen by index range, equipment, box draws and dates. The tests that need a store
 * write their rows as JSON through a TableFixture, call Load() and query the store it returns; the
 * last test fills records directly and loads nothing. The fixture owns the driver and hands out
 * the store by reference, so it has to stay in scope while the store is used. Many rows sit
 * exactly on the edge of a rule, so changing a number can change which rule a check covers.
 */
#include "foundation/data/table_fixture.h"

namespace pellido {
namespace {

TEST(TableQueriesTest, FloorQueriesFilterByStatusAndKeepTableOrder) {
  TableFixture tables;
  const DataManager& store =
      tables
          .With("Floor_DropItem", R"([{"Index": 3, "Status": 1, "Floor": 1, "Wave": 2, "EnemyIndex": 5},
                                      {"Index": 1, "Status": 1, "Floor": 1, "Wave": 2, "EnemyIndex": 5},
                                      {"Index": 2, "Status": 0, "Floor": 1, "Wave": 2, "EnemyIndex": 5},
                                      {"Index": 4, "Status": 1, "Floor": 1, "Wave": 3, "EnemyIndex": 5}])")
          .With("Floor_Scenario", R"([{"Index": 8, "Status": 0, "Floor": 2, "ScenarioType": "BeforeFloor"},
                                      {"Index": 9, "Status": 1, "Floor": 2, "ScenarioType": 2}])")
          .With("Floor_Info", R"([{"Floor": 1}, {"Floor": 2, "UnlockDate": "2030-05-15"},
                                  {"Floor": 3, "UnlockDate": "2030-05-15T00:00:01"}])")
          .Load();
  // A drop row must match floor, wave and enemy and be switched on. For (1, 2, 5) row 2 fails on
  // its Status 0 and row 4 on its Wave 3, which leaves 3 and then 1: the order of the table, not
  // of the indexes.
  std::vector<int> drops;
  for (const FloorDropItemData* row : store.GetFloorDropItem(1, 2, 5)) drops.push_back(row->Index);
  EXPECT_EQ(drops, (std::vector<int>{3, 1}));

  // An enum cell may hold a member's name or its number, so the 2 in row 9 reads as AfterFloor.
  // Row 8 matches the floor and type asked for, but its Status 0 makes the lookup answer null.
  EXPECT_EQ(store.GetFloorScenarioData(2, eScenarioType::BeforeFloor), nullptr) << "switched off";
  EXPECT_EQ(store.GetFloorScenarioData(2, eScenarioType::AfterFloor)->Index, 9);
  // Floor 2 counts as having a story through row 9 although row 8 is switched off; floor 1 has no
  // scenario row at all.
  EXPECT_TRUE(store.IsContainStory(2));
  EXPECT_FALSE(store.IsContainStory(1));

  // The unlock test is inclusive at midnight: floor 2 is closed one second before 15 May and open
  // at 00:00:00. Floor 3 unlocks one second later than that, at 00:00:01, yet is still closed at
  // 23:00 the same day and opens at the following midnight.
  const DateTime midnight = DateTime::From(2030, 5, 15);
  EXPECT_TRUE(store.IsUnlockFloorDate(1, midnight)) << "no date: always open";
  EXPECT_TRUE(store.IsUnlockFloorDate(2, midnight)) << "open from the unlock day's midnight";
  EXPECT_FALSE(store.IsUnlockFloorDate(2, midnight.AddSeconds(-1)));
  EXPECT_FALSE(store.IsUnlockFloorDate(3, midnight.AddHours(23))) << "a time of day opens it the next day";
  EXPECT_TRUE(store.IsUnlockFloorDate(3, midnight.AddDays(1)));
  EXPECT_FALSE(store.IsUnlockFloorDate(4, midnight)) << "no row";
}

// One Floor row describes a whole wave, with its enemies spread over '#'-separated columns that
// are read side by side. The row for floor 1, wave 2 has Index 1002, that is floor times 1000 plus
// the wave.
TEST(TableQueriesTest, WaveRowsGatherTheirEnemyEntriesOnce) {
  TableFixture tables;
  const DataManager& store =
      tables
          .With("Floor", R"([{"Index": 1001, "EnemyDex": "5#6", "EnemyMoveSpeed": "1.5#2", "EnemyMovement": "1#2",
                              "EnemyWeight": "1", "EnemyDexPercentage": "", "EnemyHp": 10, "EnemyDivide": 1},
                             {"Index": 1002, "EnemyDex": "x#7", "EnemyMoveSpeed": "1#1", "EnemyMovement": "1#3",
                              "EnemyWeight": "1#2.5", "EnemyDexPercentage": "40#60",
                              "BossDex": "90", "BossMoveSpeed": "0.5", "BossMovement": "4", "BossWeight": "9",
                              "BossHp": 500, "BossSkill": 2}])")
          .Load();
  // The shortest column sets how many enemies there are: dex, speed and movement have two pieces
  // here but the weight has one, so only enemy 5 is built. Its speed of 1.5 is the first piece of
  // "1.5#2", while Divide comes from a single number for the row.
  const FloorData& first = *store.GetFloorData(1, 1);
  ASSERT_EQ(first.EnemyList().size(), 1u) << "the second position has no weight";
  EXPECT_EQ(first.EnemyList()[0].Index, 5);
  EXPECT_FLOAT_EQ(first.EnemyList()[0].MoveSpeed, 1.5f);
  EXPECT_EQ(first.EnemyList()[0].Divide, 1);
  EXPECT_TRUE(first.EnemyPercentageList().empty());
  // Comparing addresses shows that the list is kept in the record after it is first built, so
  // callers can hold a reference to it.
  EXPECT_EQ(&first.EnemyList(), &first.EnemyList());

  // The unreadable "x" drops its whole position and does not shift the other columns: enemy 7
  // stands second, so it takes the second movement, 3, and not 1. The percentages are read on
  // their own and keep both values, so this list can be longer than the enemy list.
  const FloorData& second = *store.GetFloorData(1, 2);
  ASSERT_EQ(second.EnemyList().size(), 1u) << "a piece that is not a number is skipped";
  EXPECT_EQ(second.EnemyList()[0].Index, 7);
  EXPECT_EQ(second.EnemyList()[0].Movement, 3);
  EXPECT_EQ(second.EnemyPercentageList(), (std::vector<int>{40, 60}));
  // Boss columns go into a separate list. BossDivide is left out of the row, so Divide is 0.
  ASSERT_EQ(second.BossList().size(), 1u);
  EXPECT_EQ(second.BossList()[0].Skill, 2);
  EXPECT_FLOAT_EQ(second.BossList()[0].Hp, 500);
  EXPECT_EQ(second.BossList()[0].Divide, 0);
}

// The ability's index decides which table is read: 101001 is found in Performance_Info, 202001 in
// Growth, and the 300000s are shared by the main and sub-ability tables. Columns numbered 01 to 03
// land in array slots 0 to 2.
TEST(TableQueriesTest, AbilitiesComeFromTheTableThatTheIndexNames) {
  TableFixture tables;
  const DataManager& store =
      tables
          .With("Performance_Info", R"([{"Index": 101001, "Level": 3, "AbilityType": "AddWeapon",
                                         "AbilityDuration": 5, "Special": 1, "BulletCount": 2}])")
          .With("Growth", R"([{"Index": 202001, "AbilityType01": "IncreaseStatusStatic", "AbilityParam01": "Hp",
                               "ConditionType01": "StartGame", "ConditionType03": "WaveEnter"}])")
          .With("Equipment_MainAbility", R"([{"Index": 301500, "AbilityType": 1, "AbilityDetails": "MoveSpeed"},
                                              {"Index": 300999, "AbilityType": 1}, {"Index": 301000, "AbilityType": 1},
                                              {"Index": 301999, "AbilityType": 1}, {"Index": 302000, "AbilityType": 1}])")
          .With("Equipment_SubAbility", R"([{"Index": 302001, "AbilityType01": 1, "AbilityType02": 2,
                                             "AbilityType03": 16, "Ability03Param03": 7, "AbilityParam02": "speed"},
                                            {"Index": 300999, "AbilityType01": 1, "Ability01Param01": 7},
                                            {"Index": 301000, "AbilityType01": 1, "Ability01Param01": 7},
                                            {"Index": 301999, "AbilityType01": 1, "Ability01Param01": 7},
                                            {"Index": 302000, "AbilityType01": 1, "Ability01Param01": 7}])")
          .Load();
  // Perk rows are found by index and level together, so the 3 has to match the row's Level column.
  const AbilityPtr perk = store.GetAbility(101001, 3);
  EXPECT_EQ(perk->_Type, Ability::eType::Performance);
  EXPECT_EQ(perk->_AbilityDuration, 0) << "a perk does not take the row's duration";
  EXPECT_TRUE(perk->_IsSpecial && perk->_IsDisplay);
  EXPECT_EQ(perk->_BulletCount, 2);

  // Only conditions 01 and 03 are given, so the third lands in slot 2 rather than closing up into
  // slot 1. The missing second ability type reads as None.
  const AbilityPtr growth = store.GetAbility(202001, 9);
  EXPECT_EQ(growth->_ConditionType[2], eConditionType::WaveEnter);
  EXPECT_EQ(growth->_AbilityType[1], eAbilityType::None);
  EXPECT_EQ(growth->_AbilityParamUnitStatus[0], eUnitStatus::Hp);

  // A main ability row has no number of its own here, so the level passed in, 4, becomes the first
  // parameter. AbilityDetails supplies the status that it acts on.
  const AbilityPtr main = store.GetAbility(301500, 4);
  EXPECT_FLOAT_EQ(main->_AbilityParam01[0], 4) << "the level is the main ability's value";
  EXPECT_EQ(main->_AbilityParamUnitStatus[0], eUnitStatus::MoveSpeed);

  // In Ability03Param03 the first number is the ability and the second the parameter, so the 7
  // ends up in _AbilityParam03 at slot 2. Type 16 is read by number, as in the other enum cells.
  const AbilityPtr sub = store.GetAbility(302001, 1);
  EXPECT_EQ(sub->_AbilityType[2], eAbilityType::ApplyAttackStatusStatic);
  EXPECT_FLOAT_EQ(sub->_AbilityParam03[2], 7);
  EXPECT_EQ(sub->_AbilityParamUnitStatus[1], eUnitStatus::None) << "status names are case-sensitive";

  // A main ability takes the level as its value; a sub-ability keeps its row's 7.
  const std::pair<int, bool> edges[] = {{300999, false}, {301000, true}, {301999, true}, {302000, false}};
  // All four indexes exist in both tables, so the value shows which table answered. Main abilities
  // cover 301000 to 301999 inclusive; one below and one above fall to the sub-ability table.
  for (const auto& [index, isMain] : edges)
    EXPECT_FLOAT_EQ(store.GetAbility(index, 4)->_AbilityParam01[0], isMain ? 4 : 7) << index;

  EXPECT_EQ(store.GetAbility(400000, 1), nullptr);
  EXPECT_EQ(store.GetAbility(99999, 1), nullptr);
}

// Of the four Hair rows only row 10 passes each filter. Row 11 is switched off, row 12 starts at
// grade 3 and row 13 is of the Special type; row 10 leaves Type out and counts as Normal.
TEST(TableQueriesTest, EquipmentIsMadeOnlyFromActiveRows) {
  TableFixture tables;
  const DataManager& store =
      tables
          .With("Equipment", R"([{"Index": 10, "Status": 1, "Part": "Hair", "StartGrade": 1, "SpecialAbility": 5,
                                  "SubAbility01": "302001", "SubAbility02": "302002#302003", "SubAbility03": "302004",
                                  "SubAbility04": "302005"},
                                 {"Index": 11, "Status": 0, "Part": "Hair", "StartGrade": 1},
                                 {"Index": 12, "Status": 1, "Part": "Hair", "StartGrade": 3},
                                 {"Index": 13, "Status": 1, "Part": "Hair", "StartGrade": 1, "Type": "Special"}])")
          .With("Equipment_Level", R"([{"Index": 5, "GradeLocal": 2}])")
          .With("Equipment_MainAbility", R"([{"Index": 301105, "OriginValue": 10, "IncreaseValue": 3}])")
          .Load();
  // The second argument is the grade of the item to make, and it may be above the row's StartGrade
  // of 1. A sub-ability cell lists candidates split by '#', and one of them is drawn, so the
  // second slot can only be checked as one of two.
  const std::optional<Equipment> made = store.GetIndexEquipment(10, 5);
  ASSERT_TRUE(made);
  EXPECT_EQ(made->Grade, 5);
  EXPECT_EQ(made->MainAbility, 1);
  EXPECT_EQ(made->SpecialAbility, 5);
  EXPECT_EQ(made->SubAbility01, 302001) << "a single candidate always wins";
  EXPECT_THAT(made->SubAbility02, testing::AnyOf(302002, 302003));
  EXPECT_EQ(made->Key.substr(0, 5), "H3005") << "part letter, year and month";
  EXPECT_FALSE(store.GetIndexEquipment(11, 1)) << "switched off";

  // Grade 2 accepts rows whose StartGrade is at most 2, which keeps row 12 out.
  std::vector<int> rows;
  for (const EquipmentData* row : store.GetEquipmentData(eEquipmentPart::Hair, 2, eEquipmentType::Normal))
    rows.push_back(row->Index);
  EXPECT_EQ(rows, std::vector<int>{10});
  // The draw is random, so it is repeated: a filter that let row 11, 12 or 13 through would very
  // likely show within 20 tries. With no row for the part the result is empty.
  for (int i = 0; i < 20; ++i) EXPECT_EQ(store.GetRandomEquipment(eEquipmentPart::Hair, 2)->Index, 10);
  EXPECT_FALSE(store.GetRandomEquipment(eEquipmentPart::Shoes, 2));

  // The value grows by IncreaseValue for each level above the first: at level 4 it is 10 + 3 * 3 =
  // 19, and at level 1 just the OriginValue.
  const EquipmentMainAbilityData& main = store.GetEquipmentMainAbilityData(*made);
  EXPECT_EQ(main.ValueAt(1), 10);
  EXPECT_EQ(main.ValueAt(4), 19);
  // Grade 6 has no Equipment_Level row, and the conversion then falls back to 1.
  EXPECT_EQ(store.ConvertGradeToGradeLocal(5), 2);
  EXPECT_EQ(store.ConvertGradeToGradeLocal(6), 1);
}

// What each box can give. Box 2 holds item 10 at grades 1 and 4 and the special item 13 at grade
// 4; box 3 holds only item 13, two at a time. The chance of each type and grade comes from the
// Shop_EquipmentBox row with the same Serial.
constexpr std::string_view kBoxRates = R"([
  {"Index": 1, "Status": 1, "Serial": 2, "Equipment_Type": "Normal", "Equipment_Index": 10, "Equipment_Grade": 1,
   "Equipment_Amount": 1},
  {"Index": 2, "Status": 1, "Serial": 2, "Equipment_Type": "Normal", "Equipment_Index": 10, "Equipment_Grade": 4,
   "Equipment_Amount": 1},
  {"Index": 3, "Status": 1, "Serial": 2, "Equipment_Type": "Special", "Equipment_Index": 13, "Equipment_Grade": 4,
   "Equipment_Amount": 1},
  {"Index": 4, "Status": 1, "Serial": 3, "Equipment_Type": "Special", "Equipment_Index": 13, "Equipment_Grade": 4,
   "Equipment_Amount": 2}])";

// The normal weights of box 2 allow only Normal grade 1 and its pity weights only Special grade 4,
// so the result shows which set a draw used without fixing the random numbers.
TEST(TableQueriesTest, BoxDrawsUseThePityWeightsOnlyForALastDrawWithoutLuck) {
  TableFixture tables;
  const DataManager& store = tables.With("Shop_EquipmentBox_Rate", std::string(kBoxRates))
                                 .With("Shop_EquipmentBox", R"([{"Serial": 2, "Normal_1": 100, "Pity_Special_4": 1},
                                         {"Serial": 3, "Special_4": 5},
                                         {"Serial": 4, "Normal_1": 50, "Normal_4": 50, "Pity_Special_4": 1}])")
                                 .Load();
  const std::vector<Item> ten = *store.GetRateEquipmentItemData(2, 10, true);
  ASSERT_EQ(ten.size(), 10u);
  for (int i = 0; i < 9; ++i) EXPECT_EQ(ten[i], Item(eItem::Equipment, 1, 10, 1));
  EXPECT_EQ(ten[9], Item(eItem::Equipment, 1, 13, 4)) << "nine grade-1 items: the last draw is a pity draw";
  // A single draw is also the last one, with no lucky draw before it, so pity applies at once.
  // With pity off, even the last of three draws keeps the normal weights.
  EXPECT_EQ(store.GetRateEquipmentItemData(2, 1, true)->front().Grade, 4) << "a single draw with pity";
  EXPECT_EQ(store.GetRateEquipmentItemData(2, 3, false)->back().Grade, 1);
  EXPECT_EQ(*store.GetRateEquipmentItemData(3, 2, false), (std::vector<Item>(2, Item(eItem::Equipment, 2, 13, 4))))
      << "only a special weight gives only special items";
  // Asking for no draws from a known box gives an empty list, while a box without rows gives no
  // list at all. Callers have to tell the two apart before they dereference the result.
  EXPECT_TRUE(store.GetRateEquipmentItemData(2, 0, true)->empty());
  EXPECT_FALSE(store.GetRateEquipmentItemData(9, 1, false));
}

// Type 0 is the regular list and the others are limited events. Rows 10 to 13 differ in start, end
// and OS so that each filter and the sort order can be seen separately.
TEST(TableQueriesTest, AttendanceListsAndForbiddenWords) {
  TableFixture tables;
  const DataManager& store = tables
                                 .With("Attendance", R"([
    {"Index": 1, "Status": 1, "Type": 0, "StartDate": "2001-01-01", "EndDate": "2001-01-02"},
    {"Index": 2, "Status": 0, "Type": 0},
    {"Index": 10, "Status": 1, "Type": 1, "OS": "AOS", "StartDate": "2030-05-10", "EndDate": "2030-05-15T12:00:00"},
    {"Index": 11, "Status": 1, "Type": 1, "OS": "AOS", "StartDate": "2030-05-01", "EndDate": "2030-06-01"},
    {"Index": 12, "Status": 1, "Type": 1, "OS": "IOS", "StartDate": "2030-05-01", "EndDate": "2030-06-01"},
    {"Index": 13, "Status": 1, "Type": 1, "OS": "AOS", "StartDate": "2030-05-10", "EndDate": "2030-06-01"},
    {"Index": 20, "Status": 0, "Type": 3}])")
                                 .With("Forbid", R"([{"Index": 1, "Forbid": "germ"}, {"Index": 2, "Forbid": ""}])")
                                 .Load();
  const auto indexes = [](const std::vector<const AttendanceData*>& rows) {
    std::vector<int> list;
    for (const AttendanceData* row : rows) list.push_back(row->Index);
    return list;
  };
  EXPECT_EQ(indexes(store.GetAttendanceRegularList()), std::vector<int>{1}) << "the regular days ignore dates";
  // Exactly the end of row 10, which still counts. Row 11 starts on 1 May and comes first; 10 and
  // 13 both start on 10 May and keep their table order, so the sort has to be stable.
  const DateTime endOfTen = DateTime::From(2030, 5, 15, 12);
  EXPECT_EQ(indexes(store.GetAttendanceLimitedList(1, endOfTen)), (std::vector<int>{11, 10, 13}))
      << "earliest first, ties in table order, only AOS";
  EXPECT_EQ(indexes(store.GetAttendanceLimitedList(1, endOfTen + TimeSpan{1})), (std::vector<int>{11, 13}));
  EXPECT_EQ(store.GetMaxAttendanceType(), 3) << "switched-off rows count";

  // The search is a plain substring match. An empty word is found in every text, so without its
  // own rule it would refuse every name.
  EXPECT_TRUE(store.ContainsForbidData("my germy pal")) << "inside a longer word";
  EXPECT_FALSE(store.ContainsForbidData("GERM")) << "letter case matters";
  EXPECT_FALSE(store.ContainsForbidData("Pellido")) << "an empty word refuses nothing";
}

// Rules that need only the record's own fields. The same product is changed step by step, so the
// order of the lines matters.
TEST(TableQueriesTest, RecordRules) {
  ShopData product;
  product.Status = 1;
  const DateTime start = DateTime::From(2030, 5, 1), end = DateTime::From(2030, 6, 1);
  product.StartDate = start;
  EXPECT_TRUE(product.IsSale(DateTime::From(1999, 1, 1))) << "one date alone: always on sale";
  product.EndDate = end;
  // With both dates set the sale excludes its start and includes its end, so two sales that meet
  // at one instant do not overlap.
  EXPECT_FALSE(product.IsSale(start));
  EXPECT_TRUE(product.IsSale(end));
  EXPECT_FALSE(product.IsSale(end + TimeSpan{1}));
  product.Status = 0;
  EXPECT_FALSE(product.IsSale(end));
  // BuyLimit 1 is used up by one purchase, while 0 means no limit, so even 100 purchases do not
  // close the product.
  product.BuyLimit = 1;
  EXPECT_TRUE(product.IsPurchased(1));
  EXPECT_FALSE(product.IsPurchased(0));
  product.BuyLimit = 0;
  EXPECT_FALSE(product.IsPurchased(100));
  // Empty reward slots are skipped and the rest close up, so slot 2 becomes the second reward. The
  // gold counts as a reward although its amount is 0: the type decides.
  product.Type_0 = eItem::Gold;
  product.Type_2 = eItem::Gem;
  product.Amount_2 = 3;
  ASSERT_EQ(product.Rewards().size(), 2u);
  EXPECT_EQ(product.Rewards()[1], Item(eItem::Gem, 3, 0, 0));

  EXPECT_TRUE(GrowthData::IsSpecial(201500));
  EXPECT_FALSE(GrowthData::IsSpecial(202500));
  // The leading digit does not matter for the type: 103002 and 203002 both give 3, the thousands
  // that follow it.
  EXPECT_EQ(MissionData::GetIndexType(103002), MissionData::GetIndexType(203002));
  EXPECT_EQ(MissionData::GetIndexType(103002), 3);
}

}  // namespace
}  // namespace pellido
