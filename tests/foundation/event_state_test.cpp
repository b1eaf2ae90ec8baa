// The saved state of the seasonal board: the season check, the daily part of the reset and a fresh board.
#include "event/event_save_data.h"
#include "foundation/save/daily_time_manager.h"
#include "save_fixture.h"

namespace pellido {
namespace {

// Adds one small event stage to the common save tables: a board of 6 by 5 cells, two sizes of
// enemy and one mission for each of two seasons. Neighbouring raw strings join into a single JSON
// text. A cell such as "20#24" lists alternatives for the size of a layer.
std::map<std::string, std::string> Tables() {
  auto tables = kSaveTables;
  tables["Event_Surgery"] = R"([{"Index":2001,"Movement":20,"Depth_Width":6,"Depth_Height":5,"Depth_1":"20#24",)"
                            R"("Depth_2":"10","Depth_3":"4","Depth_4":"0","Depth_5":"3","RewardBoxIndex":"1#2#1",)"
                            R"("RewardBoxAmount":"1#3#1","RewardDepth_0":"1","RewardDepth_1":"2"}])";
  tables["Event_Surgery_Enemy"] = R"([{"Index":1,"Width":1,"Height":1},{"Index":2,"Width":2,"Height":2}])";
  tables["Event_Surgery_Mission"] = R"([{"Index":104001,"Status":1,"Season":2,"Condition":1},)"
                                    R"({"Index":103001,"Status":1,"Season":1,"Condition":50}])";
  tables["Event_Surgery_Config"] = R"([{"Key":"ItemDailyAddCount","Value":3},)"
                                   R"({"Key":"MovementAdsStageLimit","Value":2}])";
  return tables;
}

// Seasons arrive through TakeServerTables rather than the JSON texts, so they are added after the
// base class has set up the save. Season 2 starts at noon on 15 May, and there is a gap between
// the two seasons.
struct EventGame : SaveGame {
  EventGame() : SaveGame(Tables()) {
    auto seasons = std::make_shared<TableOf<EventSurgerySeasonData>>();
    seasons->Add(1, {1, 1, "", DateTime::From(2030, 4, 1), DateTime::From(2030, 4, 30)});
    seasons->Add(2, {2, 1, "", DateTime::From(2030, 5, 15, 12), DateTime::From(2030, 5, 31)});
    DataManager::getInstance().TakeServerTables(nullptr, seasons);
  }
};

// Follows one save through the start of a season, a later day within it and its end. The event
// reference points into the save, so it shows the effect of each check without being fetched
// again.
TEST(EventStateTest, ASeasonStartsItsFirstStageOnceAndEndsWithoutTouchingTheBoard) {
  EventGame game;
  GameDataManager& data = game.data();
  data._EventSaveData.ItemAmount = {4};
  data._EventSaveData.IsActiveTutorial = true;
  // At its very start a season is picked, although it does not yet count as active.
  game.clock().Set(DateTime::From(2030, 5, 15, 12));
  data.CheckEventSurgeryData();
  EventSaveData& event = data._EventSaveData;
  EXPECT_EQ(event.CurrentEventSeason, 2);
  EXPECT_EQ(event.CurrentEventStage, 2001);
  EXPECT_FALSE(event.IsActiveTutorial);
  EXPECT_FALSE(event.IsActiveSeason());
  EXPECT_EQ(event.ItemAmount, std::vector<int>{4});  // the tools stay
  // Only the mission of season 2 is taken up. The board has one column for each of the stage's 6
  // cells of width.
  EXPECT_EQ(data._EventMissions.size(), 1u);
  ASSERT_EQ(event.SurgeryTileMap.size(), 6u);

  event.CurrentEventMovement = 7;
  game.clock().Advance(TimeSpan::FromDays(1));
  data.CheckEventSurgeryData();  // the same season on a new day keeps its board
  EXPECT_EQ(event.CurrentEventMovement, 7);
  EXPECT_TRUE(event.IsActiveSeason());

  // After the end the season drops to 0 while the stage number stays, so the stage alone does not
  // tell whether a season is running.
  game.clock().Set(DateTime::From(2030, 6, 2));
  data.CheckEventSurgeryData();
  EXPECT_EQ(event.CurrentEventSeason, 0);
  EXPECT_EQ(event.CurrentEventStage, 2001);
}

// Boards are random, so 20 are made and only the properties that each must have are checked.
TEST(EventStateTest, ANewBoardNestsItsLayersAndHidesEveryEnemyOnAllowedCells) {
  EventGame game;
  GameDataManager& data = game.data();
  for (int board = 0; board < 20; ++board) {
    data._EventSaveData.ResetTileMap(2001);
    const EventSaveData& event = data._EventSaveData;
    // Counts the cells that are at least k deep: a cell of depth 3 adds to entries 0, 1, 2 and 3.
    // This gives the size of each layer, since a deeper layer lies within the one above it.
    int atLeast[6] = {};
    for (const auto& column : event.SurgeryTileMap) {
      ASSERT_EQ(column.Depth.size(), 5u);
      for (int depth : column.Depth)
        for (int k = 0; k <= depth; ++k) ++atLeast[k];
    }
    EXPECT_TRUE(atLeast[1] == 20 || atLeast[1] == 24);
    EXPECT_EQ(atLeast[2], 10);
    EXPECT_EQ(atLeast[3], 4);
    EXPECT_EQ(atLeast[4], 0);  // a layer of none leaves every deeper layer empty
    // RewardBoxIndex "1#2#1" asks for three enemies, two small and one large. Enemy 2 covers 2 by
    // 2 cells and hides at depth 1, so all four of its cells must be at least that deep.
    ASSERT_EQ(event.SurgeryEnemy.size(), 3u);
    EXPECT_EQ(event.SurgeryEnemy[0].Index, 2);  // the largest goes first
    for (const auto& enemy : event.SurgeryEnemy) {
      EXPECT_EQ(enemy.Depth, enemy.Index == 2 ? 1 : 0);
      for (int dx = 0; dx < enemy.Size.x; ++dx)
        for (int dy = 0; dy < enemy.Size.y; ++dy)
          EXPECT_GE(event.SurgeryTileMap[enemy.Position.x + dx].Depth[enemy.Position.y + dy], enemy.Depth);
    }
  }
}

// The advert counts go back to 0 but the list keeps its length. The 3 tools granted are the
// ItemDailyAddCount of the configuration table.
TEST(EventStateTest, TheDailyPartClearsAdvertCountsAndGrantsToolsInASeason) {
  EventGame game;
  GameDataManager& data = game.data();
  game.clock().Advance(TimeSpan::FromHours(1));
  data.CheckEventSurgeryData();
  EventSaveData& event = data._EventSaveData;
  event.HintAdsCount = 2;
  event.ItemAdsCount = {1, 0, 3};
  data.DailyResetData();
  EXPECT_EQ(event.HintAdsCount, 0);
  EXPECT_EQ(event.ItemAdsCount, (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(event.GetItemAmount(0), 3);
}

// Reading can change the save: asking for kind 2 grows the list to three zeros, and asking for an
// unset date writes the earliest date as text.
TEST(EventStateTest, PerKindListsAndDatesFillThemselvesWhenAskedFor) {
  EventGame game;
  EventSaveData& event = game.data()._EventSaveData;
  EXPECT_EQ(event.GetItemAmount(2), 0);
  EXPECT_EQ(event.ItemAmount, (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(event.GetMovementAdsDateTime(), DateTime{});
  EXPECT_EQ(event.MovementAdsDateTime, "0001-01-01T00:00:00");
  EXPECT_EQ(event.GetItemAdsDateTime(1), DateTime{});
  EXPECT_EQ(event.ItemAdsDateTime.size(), 2u);
  event.SetItemAdsDateTime(1, DateTime::From(2030, 5, 15, 8));
  EXPECT_EQ(event.GetItemAdsDateTime(1), DateTime::From(2030, 5, 15, 8));

  EXPECT_EQ(event.GetCollectedRewardCount(7), 0);
  // Adding to the same box again raises its entry, 3 + 1 = 4, and does not make a second one.
  event.AddCollectedRewardCount(7, 3);
  event.AddCollectedRewardCount(7, 1);
  EXPECT_EQ(event.GetCollectedRewardCount(7), 4);
  EXPECT_EQ(event.CollectedRewardBox.size(), 1u);

  // The stage allows 20 moves and the advert count is at its configured limit of 2. Move 19 is
  // still within the limit; reaching 20 already counts as over.
  event.CurrentEventStage = 2001;
  event.MovementAdsCount = 2;
  event.CurrentEventMovement = 19;
  EXPECT_FALSE(event.IsOverMovementCount());
  event.CurrentEventMovement = 20;
  EXPECT_TRUE(event.IsOverMovementCount());
}

}  // namespace
}  // namespace pellido
