/*
 * Runs the content check both ways: over the shipped tables, where it must find nothing, and over
 * small tables with planted faults, where it must name them. For the planted cases a fixture loads
 * rows written as JSON, a check is built over its store, and the rule families called on it append
 * to one problem list that the assertions read afterwards. Another test holds the checked-in JSON
 * files to the generator's output, text for text.
 */
#include "content/content_check.h"
#include "engine/core/assets.h"
#include "foundation/data/table_fixture.h"
#include "tools/tables/table_maker.h"

namespace pellido {
namespace {

TEST(ContentTest, TheShippedTablesLoadAndKeepEveryRule) {
  TableFixture tables;
  tables.store().LoadTables();
  // The check keeps a reference to the store, so the fixture is declared first and outlives it.
  ContentCheck check(tables.store());
  check.CheckAll();
  for (const std::string& problem : check.problems()) ADD_FAILURE() << problem;
}

TEST(ContentTest, TheCheckedInTablesAreWhatTheGeneratorMakes) {
  const tablegen::Tables made = tablegen::MakeTables();
  // The loop below visits what the generator made, so a table it stopped making would go
  // unnoticed; this count catches that and changes with every table added or dropped.
  EXPECT_EQ(made.size(), 31u);
  for (const auto& [name, rows] : made) {
    EXPECT_EQ(Assets::Read("DataTables/" + name + ".json"), tablegen::TableText(rows))
        << name << " differs: run build/release/pellido-tables assets/DataTables";
  }
}

TEST(ContentTest, TheCheckFindsBrokenReferences) {
  TableFixture tables;
  DataManager& store =
      tables.With("Level", R"([{"Level": 1, "Exp": 100, "Type": "Exp", "Amount": 5}, {"Level": 3, "Exp": 0}])")
          .With("Equipment", R"([{"Index": 7, "Status": 1, "Part": "Hair", "StartGrade": 1, "LocalKey": "Nope",
                                  "SubAbility01": "302001", "SubAbility02": "301101", "SubAbility04": "1#x",
                                  "SpecialAbility": 109999}])")
          .With("Skin", R"([{"Index": 1001, "Status": 1, "AbilityType": "IncreaseStatusStatic", "AbilityParam": "hp",
                             "SpineSkinName": "1001", "SpineAnimation": "Pellido_Idle_00"}])")
          .With("Shop", R"([{"ProductId": 1001001, "Status": 1, "Condition": "3", "EndTimer": 30, "BuyLimit": 0,
                             "Type_0": "Skin", "Amount_0": 1, "Index_0": 4040, "Grade_0": 1},
                            {"ProductId": 1011001, "Status": 1, "Condition": "3", "EndTimer": 5, "BuyLimit": 1,
                             "Type_0": "Gold", "Amount_0": 1, "Index_0": 0, "Grade_0": 1}])")
          .Load();
  ContentCheck check(store);
  check.CheckLevels();
  check.CheckEquipment();
  check.CheckShop();
  check.CheckSkins();
  // Matches a fragment of a problem, so further problems that these sparse rows raise do not fail
  // the test.
  const auto has = [&](std::string_view fragment) {
    return std::ranges::any_of(check.problems(), [&](const std::string& p) { return p.find(fragment) != p.npos; });
  };
  EXPECT_TRUE(has("Level 1 Type: a level's reward is never none or experience"));
  EXPECT_TRUE(has("Level 3 Level: levels run from 1 without gaps"));
  EXPECT_TRUE(has("Level 3 Exp: must be above 0"));
  EXPECT_TRUE(has("Equipment 7 LocalKey: no text Equipment/Nope"));
  EXPECT_TRUE(has("Equipment 7 SubAbility01: sub-ability 302001 has no row"));
  EXPECT_TRUE(has("Equipment 7 SubAbility02: 301101 is a main-ability index"));
  // The row leaves SubAbility03 out altogether: here the fault is an absent column, not a bad
  // value.
  EXPECT_TRUE(has("Equipment 7 SubAbility03: a slot needs a candidate"));
  EXPECT_TRUE(has("Equipment 7 SpecialAbility: no level-1 perk row"));
  EXPECT_TRUE(has("Equipment 7 SubAbility04: \"x\" in \"1#x\" is not a whole number"));
  EXPECT_TRUE(has("grades reach at least 11"));
  EXPECT_TRUE(has("Shop 1001001 Condition: this deal kind needs two values"));
  EXPECT_TRUE(has("Shop 1001001 EndTimer: a deal lasts 1 to 24 hours"));
  EXPECT_TRUE(has("Shop 1001001 BuyLimit"));
  EXPECT_TRUE(has("Shop 1001001 Type_0: skin 4040 has no row"));
  EXPECT_TRUE(has("Shop 1011001 ProductId: a timed deal is 1001xxx to 1004xxx"));
  // No planted row has this id; the problem names the row that is absent.
  EXPECT_TRUE(has("Shop 200001 ProductId: the gold bundles start at 200001"));
  EXPECT_TRUE(has("Skin 1001 AbilityParam: \"hp\" is not a stat"));
  EXPECT_TRUE(has("Skin 1001 LocalKey_Title: no text Item/"));
}

TEST(ContentTest, TheCheckFindsBrokenSeasonsNamesAndMarkers) {
  TableFixture tables;
  DataManager& store = tables.With("Event_Surgery", R"([{"Index": 1001, "Status": 1}])")
                           .With("Forbid", R"([{"Index": 1, "Forbid": "Doc"}])")
                           .Load();
  ContentCheck check(store);
  // Season 1 has an empty end, season 2 has both dates but no stage row, and season 3 has no dates
  // yet raises nothing, as its Status is 0.
  check.CheckSeasons(nlohmann::ordered_json::parse(R"({"tables": [{"name": "EventSurgerySeason", "rows": [
      {"Index": 1, "Status": 1, "StartDate": "@days:-1", "EndDate": ""},
      {"Index": 2, "Status": 1, "StartDate": "@days:+28", "EndDate": "@days:+55"},
      {"Index": 3, "Status": 0}]}]})"));
  // "Doctor" has a fitting length but contains the forbidden "Doc"; the other two have 1 and 20
  // characters, one on each side of the range.
  for (const char* name : {"Doctor", "D", "Nurse Pellido Senior"}) check.CheckNickname(name);
  const std::vector<std::string> expected = {
      "EventSurgerySeason 1 StartDate: a season needs both dates",
      "EventSurgerySeason 2 Index: the season has no stage 1 in Event_Surgery",
      "default nickname \"Doctor\": holds a forbidden word",
      "default nickname \"D\": not 2 to 12 characters",
      "default nickname \"Nurse Pellido Senior\": not 2 to 12 characters",
  };
  // Compares the whole list, so an extra problem or another order of the calls above fails too.
  EXPECT_EQ(check.problems(), expected);

  EXPECT_TRUE(UnknownKoreanMarkers("{0}을(를) 치료했어요. {0}이(가) 웃어요.").empty());
  // The pattern takes one syllable before the bracket and one or more inside it, so 으로(로) is
  // reported as 로(로) and 안녕(하세요) as 녕(하세요).
  EXPECT_EQ(UnknownKoreanMarkers("{0}으로(로) 가요. 안녕(하세요)"), (std::vector<std::string>{"로(로)", "녕(하세요)"}));
}

}  // namespace
}  // namespace pellido
