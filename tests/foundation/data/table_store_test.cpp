/*
 * Checks how table text becomes records: the reading of single cells, keys and row order, the key
 * and value tables, the errors for bad input and the answers before a load. The good cases load
 * through a TableFixture and look straight into the store's dictionaries. The bad cases load the
 * same fixture twice, a good load and then a faulty one, to show that a failed load leaves the
 * earlier data in place. Expected messages are compared in full, so rewording an error in the
 * reader means changing it here too.
 */
#include "foundation/data/table_fixture.h"
#include "foundation/data/table_list.h"
#include "foundation/data/table_reader.h"

namespace pellido {
namespace {

// Mixes ways of writing a cell: numbers as text, enum members by name or number, whole numbers
// written as 1.0, a null cell and a column that no field uses. None of these stops the load.
TEST(TableStoreTest, ReadsCellsByTheirFieldsRules) {
  TableFixture tables;
  DataManager& store = tables
                           .With("Floor_Reward", R"([
    {"Index": 1, "IsBoss": 1, "Type_0": "", "Type_1": "Gold", "Amount_1": 50, "Unknown": 3},
    {"Index": 2, "IsBoss": "1", "Type_0": 2, "Amount_0": 5, "Floor": null},
    {"Index": 3, "IsBoss": true}, {"Index": 4, "IsBoss": 2}, {"Index": 5, "IsBoss": "yes"}])")
                           .With("Equipment_Level", R"([{"Index": 1, "MergeCostType": ""},
                                                        {"Index": 2, "MergeCostType": "SamePart", "GradeLocal": "2"}])")
                           .With("Shop", R"([{"ProductId": 7, "StartDate": "", "EndDate": "2027-03-01T10:30:00",
                                              "Condition": 3, "PriceType": "Gem", "PriceAmount": 1.0}])")
                           .Load();
  // Takes the row's key, which for this table is its Index.
  const auto isBoss = [&](int key) { return store._DicFloorRewardData.At(key).IsBoss; };
  EXPECT_TRUE(isBoss(1) && isBoss(2));
  EXPECT_FALSE(isBoss(3) || isBoss(4) || isBoss(5)) << "only the text 1 is true";

  // The empty Type_0 is read as None and gives no reward, so the gold of slot 1 becomes the first.
  // Not each enum column allows this: an empty Type in the Floor table is an error, as the bad
  // tables below show.
  const FloorRewardData& first = store._DicFloorRewardData.At(1);
  EXPECT_EQ(first.Type_0, eItem::None);
  ASSERT_EQ(first.Rewards().size(), 1u);
  EXPECT_EQ(first.Rewards()[0], Item(eItem::Gold, 50, 0, 1));
  EXPECT_EQ(&first.Rewards(), &first.Rewards()) << "worked out once and kept";

  EXPECT_EQ(store._DicEquipmentLevelData.At(1).MergeCostType, eEquipmentMerge::NotMerge);
  EXPECT_EQ(store._DicEquipmentLevelData.At(2).MergeCostType, eEquipmentMerge::SamePart);
  EXPECT_EQ(store._DicEquipmentLevelData.At(2).GradeLocal, 2);

  // Condition is kept as text and split on demand, so the bare number 3 becomes a list of one.
  // PriceAmount 1.0 passes as a whole number because nothing is lost.
  const ShopData& product = store._DicShopData.At(7);
  EXPECT_EQ(product.StartDate, DateTime{}) << "an empty date is not set";
  EXPECT_EQ(product.EndDate, DateTime::From(2027, 3, 1, 10, 30));
  EXPECT_EQ(product.ConditionParams(), std::vector<int>{3});
  EXPECT_EQ(product.Price(), Item(eItem::Gem, 1, 0, 1));
}

// Perk keys are worked out as Index times 100 plus Level: 101001 at level 3 becomes 10100103. That
// is why the Index may repeat as long as the level differs.
TEST(TableStoreTest, KeepsTableOrderAndComputedKeys) {
  TableFixture tables;
  DataManager& store = tables
                           .With("Performance_Info", R"([{"Index": 101001, "Level": 3}, {"Index": 102001, "Level": 0},
                                                         {"Index": 101001, "Level": 1}])")
                           .With("Floor", R"([{"Index": 2001}, {"Index": 1003}, {"Index": 1001}])")
                           .Load();
  EXPECT_TRUE(store._DicPerformanceInfoData.Contains(10100103));
  EXPECT_TRUE(store._DicPerformanceInfoData.Contains(10200100)) << "a bonus perk sits at level 0";
  // Iteration follows the rows as written, not the sorted keys. Queries that promise table order
  // depend on this.
  std::vector<int> order;
  for (const auto& [key, row] : store._DicFloorData) order.push_back(key);
  EXPECT_EQ(order, (std::vector<int>{2001, 1003, 1001}));
  EXPECT_TRUE(store._DicServerFlagData.empty()) << "no table fills the build-flavour switches";
}

// Global and Status hold one setting per row, and the Key cell names the field to fill. Unlike in
// the keyed tables a repeated key is no error: MaxAp is set to 20 and then to 30. Rows with an
// unknown key, no key or no value are passed over without failing the load.
TEST(TableStoreTest, FillsConfigurationRecordsByExactKeys) {
  TableFixture tables;
  DataManager& store = tables
                           .With("Global", R"([{"Key": "MaxAp", "Value": 20}, {"Key": "maxap", "Value": 99},
                                               {"Key": "PlayApCost"}, {"Value": 4}, {"Key": "Nothing", "Value": 1},
                                               {"Key": "ApChargeTime", "Value": "300"}, {"Key": "MaxAp", "Value": 30},
                                               {"Key": "InvincibleLongTime", "Value": 1.5}])")
                           .With("Status", R"([{"Key": "MoveSpeed", "Value": 6.5}])")
                           .Load();
  const GlobalConfig& global = store._GlobalConfigData;
  EXPECT_EQ(global.MaxAp, 30) << "the later pair wins and letter case matters";
  EXPECT_EQ(global.PlayApCost, 0);
  EXPECT_EQ(global.ApChargeTime, 300);
  EXPECT_FLOAT_EQ(global.InvincibleLongTime, 1.5f);
  EXPECT_EQ(global.LastOpenFloor, 0) << "a key the table leaves out stays 0";
  EXPECT_FLOAT_EQ(store._ConfigStatusData.GetConfigStatus(eUnitStatus::MoveSpeed), 6.5f);
  // A status that no row has filled answers 0, and so does a number cast to the enum, so callers
  // need no check of their own.
  EXPECT_FLOAT_EQ(store._ConfigStatusData.GetConfigStatus(eUnitStatus::None), 0);
  EXPECT_FLOAT_EQ(store._ConfigStatusData.GetConfigStatus(static_cast<eUnitStatus>(20)), 0);
}

// One faulty table: its name, its text and the full error expected. The fields are views and own
// nothing, so they must point at text that outlives the tests, such as the string literals below.
struct BadTable {
  std::string_view table, text, message;
};

// Adds nothing of its own; it only ties the cases to the test body.
class BadTableTest : public testing::TestWithParam<BadTable> {};

// The first load puts Skin 1001 in the store. The second empties Skin and breaks another table, so
// a store that took over tables one at a time, before all were read, could lose the row.
TEST_P(BadTableTest, NamesTheTableRowAndColumnAndChangesNothing) {
  TableFixture tables;
  tables.With("Skin", R"([{"Index": 1001}])").Load();
  tables.With("Skin", "[]").With(GetParam().table, std::string(GetParam().text));
  // Announced before the load, because the error is logged during it.
  tables.driver().ExpectError(std::string(GetParam().message));
  try {
    tables.Load();
    // FAIL() returns from the test, so the checks after the catch run only when the load has
    // thrown.
    FAIL() << "loaded";
  } catch (const FatalError& error) {
    EXPECT_EQ(error.what(), GetParam().message);
  }
  EXPECT_EQ(tables.driver().errors(), std::vector<std::string>{std::string(GetParam().message)}) << "and logged";
  EXPECT_TRUE(tables.store()._DicSkinData.Contains(1001)) << "a failed load keeps the tables it had";
  EXPECT_FALSE(DataManager::_IsPulled());
}

// Rows are counted from 1 and a duplicate key names both rows. The parser's own messages are
// quoted in full, so a change of JSON library can alter them. Its column also counts from 1: in
// [{"Index": 1001},] the last bracket is character 18.
INSTANTIATE_TEST_SUITE_P(
    Faults, BadTableTest,
    testing::Values(
        BadTable{"Mission", TableFixture::kMissing, "Table Mission: the table is missing (DataTables/Mission.json)"},
        BadTable{
            "Floor", R"([{"Index": 1001},])",
            "Table Floor: the text is not JSON ([json.exception.parse_error.101] parse error at line 1, column 18: "
            "syntax error while parsing value - unexpected ']'; expected '[', '{', or a literal)"},
        BadTable{"Floor", R"([{"Index": 1001, "EnemyHp": 1e999}])",
                 "Table Floor: the text is not JSON ([json.exception.out_of_range.406] number overflow parsing "
                 "'1e999')"},
        BadTable{"Growth", R"({"Index": 1})", "Table Growth: expected a list of rows"},
        BadTable{"Level", R"([{"Level": 1}, 7])", "Table Level, row 2: expected a row object, found 7"},
        BadTable{"Level", R"([{"Level": 1}, {"Level": 2}, {"Level": 1}])",
                 "Table Level, row 3, column Level: key 1 is also the key of row 1"},
        BadTable{"Floor", R"([{"Index": 1001, "EnemyHp": "lots"}])",
                 "Table Floor, row 1, column EnemyHp: expected a number, found \"lots\""},
        BadTable{"Floor", R"([{"Index": 1001.5}])",
                 "Table Floor, row 1, column Index: expected a whole number, found 1001.5"},
        BadTable{"Floor", R"([{"Index": 3e204}])",
                 "Table Floor, row 1, column Index: expected a whole number, found 3e+204"},
        BadTable{"Floor", R"([{"Index": 1001, "Type": ""}])",
                 "Table Floor, row 1, column Type: expected a member's name or number, found the empty text"},
        BadTable{"Shop", R"([{"ProductId": 1, "PriceType": "Gems"}])",
                 "Table Shop, row 1, column PriceType: \"Gems\" names no member"},
        BadTable{"Shop", R"([{"ProductId": 1, "PriceType": 26}])",
                 "Table Shop, row 1, column PriceType: 26 is not a member's number"},
        BadTable{"Attendance", R"([{"Index": 1, "StartDate": "31/01/2027"}])",
                 "Table Attendance, row 1, column StartDate: \"31/01/2027\" is not a date such as 2027-01-31 or "
                 "2027-01-31T09:00:00"},
        BadTable{"Global", R"([{"Key": "MaxAp", "Value": "thirty"}])",
                 "Table Global, row 1, column Value: MaxAp: expected a whole number, found \"thirty\""}),
    [](const testing::TestParamInfo<BadTable>& info) {
      // Several cases use the same table, so the index keeps the names unique: Floor1 and Floor2,
      // for example. Googletest allows only letters, digits and underscores here.
      return std::string(info.param.table) + std::to_string(info.index);
    });

// Uses the bare store because the fixture is about loading, and the driver is made first, as it is
// there. Lookups must not depend on a finished load: they give null, empty or false, and the grade
// conversion gives its fallback of 1.
TEST(TableStoreTest, BeforeLoadingEveryQueryAnswersAsForAMissingRow) {
  Driver driver;
  const DataManager& store = Scenes().PersistentRoot().AddChild("DataManager").Add<DataManager>();
  EXPECT_EQ(store.GetFloorData(1, 1), nullptr);
  EXPECT_TRUE(store.GetFloorDropItem(1, 1, 1).empty());
  EXPECT_EQ(store.GetFloorScenarioData(1, eScenarioType::BeforeFloor), nullptr);
  EXPECT_FALSE(store.IsContainStory(1));
  EXPECT_FALSE(store.IsUnlockFloorDate(1, kTestStart));
  EXPECT_FALSE(store.GetIndexEquipment(1, 1));
  EXPECT_FALSE(store.GetRandomEquipment(eEquipmentPart::Hair, 1));
  EXPECT_FALSE(store.GetRateEquipmentItemData(1, 1, false));
  EXPECT_EQ(store.ConvertGradeToGradeLocal(3), 1);
  EXPECT_EQ(store.GetMaxAttendanceType(), 0);
  EXPECT_FALSE(store.ContainsForbidData("anything"));
  // The lock grades are there without a load, since they are not read from a table.
  EXPECT_EQ(store.EquipmentAbilityLockGrade, (std::array{3, 4, 7, 11}));
  EXPECT_TRUE(store._DicServerFlagData.empty());
}

// The callback runs once for each listed table, and the set counts different names. Adding or
// removing a table means changing this number on purpose.
TEST(TableStoreTest, TheTableListNamesThirtyOneTablesOnce) {
  std::set<std::string_view> names;
  tables::ForEachTable([&](auto table) { names.insert(table.name); });
  EXPECT_EQ(names.size(), 31u);
}

}  // namespace
}  // namespace pellido
