/*
 * Runs the seasonal event's save logic against season rows that a test chooses. SetSeasons swaps
 * the season table in the shared DataManager, then CheckEventSurgeryData compares its rows with
 * the server clock and sets up or switches off the season in EventSaveData. The rows must
 * therefore be in place before the check or the daily reset runs. The last two tests leave the
 * season check aside and look at the reward pool: how draws use up a row's limit, and whether a
 * stage's pool holds enough units.
 */
#include <gtest/gtest.h>

#include "event/event_fixture.h"
#include "foundation/save/daily_time_manager.h"

namespace pellido {
namespace {

EventSurgerySeasonData Season(int index, int status, DateTime start, DateTime end) {
  EventSurgerySeasonData row;
  row.Index = index;
  row.Status = status;
  row.StartDate = start;
  row.EndDate = end;
  return row;
}

// Replaces the whole table rather than adding to it, so rows from an earlier call are gone.
void SetSeasons(const std::vector<EventSurgerySeasonData>& rows) {
  auto table = std::make_shared<TableOf<EventSurgerySeasonData>>();
  for (const EventSurgerySeasonData& row : rows) table->Add(row.Index, row);
  DataManager::getInstance()._DicEventSurgerySeasonData = table;
}

TEST(EventSeasonTest, ASeasonStartsAtItsFirstStageWithFreshMissionsAndKeepsTheTools) {
  EventGame game;
  EventSaveData& event = game.event();
  // These values differ from what a season start leaves, so the checks below can tell a reset from
  // a field that was never touched. The tools are the one value here that has to survive.
  event.AddItemAmount(1, 4);
  event.IsActiveTutorial = true;
  event.HintAdsCount = 2;
  // At exactly its start the season is picked, though it counts as active only from just after.
  SetSeasons({Season(1, 1, ServerNow(), ServerNow().AddDays(10))});
  game.save().CheckEventSurgeryData();
  EXPECT_EQ(event.CurrentEventSeason, 1);
  EXPECT_EQ(event.CurrentEventStage, 1001);
  EXPECT_FALSE(event.IsActiveSeason());
  EXPECT_FALSE(event.IsActiveTutorial);
  EXPECT_EQ(event.HintAdsCount, 0);
  EXPECT_EQ(event.GetItemAmount(1), 4);
  EXPECT_FALSE(event.SurgeryTileMap.empty());
  EXPECT_FALSE(game.save()._EventMissions.empty());
  for (const auto& [index, mission] : game.save()._EventMissions)
    EXPECT_EQ(game.tables()._DicEventSurgeryMissionData.At(index).Season, 1);

  // Found again on a later check, the season keeps its board.
  game.clock().Advance(TimeSpan::FromHours(1));
  EXPECT_TRUE(event.IsActiveSeason());
  // Away from the first stage on purpose: if the second check started the season over, the stage
  // would fall back to 1001.
  event.CurrentEventStage = 1003;
  event.ResetTileMap(1003);
  game.save().CheckEventSurgeryData();
  EXPECT_EQ(event.CurrentEventStage, 1003);

  // Once its row stops matching the season is off, and the board and missions are left for the lobby to settle.
  const size_t missions = game.save()._EventMissions.size();
  // Now 11 days and 1 hour past the start, which is beyond the row's end at 10 days.
  game.clock().Advance(TimeSpan::FromDays(11));
  game.save().CheckEventSurgeryData();
  EXPECT_EQ(event.CurrentEventSeason, 0);
  EXPECT_EQ(event.CurrentEventStage, 1003);
  EXPECT_FALSE(event.SurgeryTileMap.empty());
  EXPECT_EQ(game.save()._EventMissions.size(), missions);
}

TEST(EventSeasonTest, TheSeasonCheckAndTheActiveTestReadTheRowsTheirOwnWay) {
  EventGame game;
  EventSaveData& event = game.event();
  // One reading serves all rows, so the offsets are exact. The last case ends at this very moment
  // and is still picked, which makes the end inclusive.
  const DateTime now = ServerNow();
  struct Case {
    EventSurgerySeasonData row;
    bool picked;  // by the season check
  };
  const Case cases[] = {
      {Season(1, 2, now.AddDays(-1), now.AddDays(1)), false},  // only status 1 starts
      {Season(1, 1, now.AddDays(-1), DateTime{}), false},      // an empty date never starts
      {Season(1, 1, DateTime{}, now.AddDays(1)), false},
      {Season(1, 1, now.AddDays(-2), now.AddDays(-1)), false},  // over
      {Season(1, 1, now.AddDays(-1), now), true},               // its last second
  };
  for (const Case& each : cases) {
    event = {};
    SetSeasons({each.row});
    game.save().CheckEventSurgeryData();
    EXPECT_EQ(event.CurrentEventSeason, each.picked ? 1 : 0);
  }
  // Once current, a row switched to status 2 or stripped of its end date still counts as active.
  event.CurrentEventSeason = 1;
  // The check refused this same row in the first case, but the active test accepts it. Status 0
  // further down ends the season even between its dates.
  SetSeasons({Season(1, 2, now.AddDays(-1), now.AddDays(1))});
  EXPECT_TRUE(event.IsActiveSeason());
  SetSeasons({Season(1, 1, now.AddDays(-1), DateTime{})});
  EXPECT_TRUE(event.IsActiveSeason());
  SetSeasons({Season(1, 0, now.AddDays(-1), now.AddDays(1))});
  EXPECT_FALSE(event.IsActiveSeason());
}

TEST(EventSeasonTest, ASeasonWithoutAFirstStageStaysOff) {
  EventGame game;
  // Announced before the check, which raises the error while it looks for the first stage, 9 *
  // 1000 + 1. The row is within its dates and has status 1, so the missing stage is what keeps the
  // season off.
  game.ExpectError("no stage 9001");
  SetSeasons({Season(9, 1, ServerNow().AddDays(-1), ServerNow().AddDays(1))});
  game.save().CheckEventSurgeryData();
  EXPECT_EQ(game.event().CurrentEventSeason, 0);
}

TEST(EventSeasonTest, ANewDayResetsTheDailyCountersGrantsToolsAndRenewsTheMissions) {
  EventGame game;
  EventSaveData& event = game.event();
  SetSeasons({Season(1, 1, ServerNow().AddDays(-1), ServerNow().AddDays(10))});
  game.save().CheckEventSurgeryData();
  event.HintAdsCount = 3;
  event.AddItemAdsCount(2, 2);
  event.MovementAdsCount = 1;
  auto& missions = game.save()._EventMissions;
  missions.begin()->second.AchieveValue = 5;
  missions.begin()->second.IsAchieve = true;
  // Taken after the season check and before the reset, so the difference is the daily grant alone.
  const int tools = event.GetItemAmount(0);

  game.save().DailyResetData();
  EXPECT_EQ(event.HintAdsCount, 0);
  EXPECT_EQ(event.ItemAdsCount, (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(event.MovementAdsCount, 1);  // counted per stage
  EXPECT_EQ(event.GetItemAmount(0), tools + game.tables()._EventSugeryConfigData.ItemDailyAddCount);
  EXPECT_EQ(missions.begin()->second.AchieveValue, 0);
  EXPECT_FALSE(missions.begin()->second.IsAchieve);

  // After the season no tools come.
  SetSeasons({Season(1, 1, ServerNow().AddDays(-3), ServerNow().AddDays(-2))});
  game.save().DailyResetData();
  EXPECT_EQ(event.GetItemAmount(0), tools + game.tables()._EventSugeryConfigData.ItemDailyAddCount);
}

TEST(EventSeasonTest, PerKindListsGrowOnDemandAndEmptyDatesReadAsNever) {
  EventGame game;
  EventSaveData& event = game.event();
  // Asking has a side effect: reading kind 2 lengthens the list to three zeros, and reading the
  // date of kind 1 below makes two entries.
  EXPECT_EQ(event.GetItemAmount(2), 0);
  EXPECT_EQ(event.ItemAmount, (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(event.GetMovementAdsDateTime(), DateTime{});
  EXPECT_EQ(event.MovementAdsDateTime, DailyTimeManager::ToSavedText(DateTime{}));
  EXPECT_EQ(event.GetItemAdsDateTime(1), DateTime{});
  EXPECT_EQ(event.ItemAdsDateTime.size(), 2u);
  EXPECT_EQ(event.GetCollectedRewardCount(7), 0);
  event.AddCollectedRewardCount(7, 3);
  event.AddCollectedRewardCount(7, 1);
  EXPECT_EQ(event.GetCollectedRewardCount(7), 4);
}

TEST(EventSeasonTest, TheRewardDrawKeepsEachRowsLimitPerStageAndEndsWhenThePoolIsDry) {
  // One stage whose pool holds a gold row twice and a gem row once.
  const std::string rewards = R"([
    {"Index":1,"Status":1,"Season":1,"UnlockDay":0,"Level":1,"Limit":2,"Percentage":50,"Type_0":"Gold","Amount_0":100,"Index_0":0,"Grade_0":1},
    {"Index":2,"Status":1,"Season":1,"UnlockDay":0,"Level":1,"Limit":1,"Percentage":50,"Type_0":"Gem","Amount_0":5,"Index_0":0,"Grade_0":1},
    {"Index":3,"Status":0,"Season":1,"UnlockDay":0,"Level":1,"Limit":9,"Percentage":50,"Type_0":"Gem","Amount_0":9,"Index_0":0,"Grade_0":1},
    {"Index":4,"Status":1,"Season":1,"UnlockDay":1,"Level":1,"Limit":9,"Percentage":50,"Type_0":"Gem","Amount_0":9,"Index_0":0,"Grade_0":1}])";
  EventGame game({{"Event_Surgery", "[" + StageRow(1001, 5, 5, "5 0 0 0 0", "", "", "", "") + "," +
                                        StageRow(1002, 5, 5, "5 0 0 0 0", "", "", "", "") + "]"},
                  {"Event_Surgery_Reward", rewards}});
  EventSaveData& event = game.event();
  event.CurrentEventSeason = 1;
  event.ResetTileMap(1001);
  // Asks for 5, but the pool has 2 + 1 = 3 units, since row 3 has status 0 and row 4 another
  // unlock day. Draining it makes the totals certain whichever row each draw picks.
  const std::vector<Item> items = game.tables().GetEventSurgeryReward(5);
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(std::ranges::count(items, eItem::Gold, &Item::Type), 2);
  EXPECT_EQ(std::ranges::count(items, eItem::Gem, &Item::Type), 1);
  EXPECT_EQ(event.GetCollectedRewardCount(1), 2);
  EXPECT_TRUE(game.tables().GetEventSurgeryReward(1).empty());
  // The next stage draws afresh.
  event.ResetTileMap(1002);
  // All 3 units are back, so the new board has cleared the counts of rewards collected on stage
  // 1001.
  EXPECT_EQ(game.tables().GetEventSurgeryReward(3).size(), 3u);
}

TEST(EventSeasonTest, EveryShippedStagePoolCoversAllTheDrawsItsGermsPay) {
  EventGame game;
  for (const auto& [index, stage] : game.tables()._DicEventSurgeryData) {
    int units = 0;
    for (const auto& [key, row] : game.tables()._DicEventSurgeryRewardData) {
      // The season is the stage index without its last three digits, 1003 / 1000 = 1. A row that
      // fails one of these conditions adds nothing to the stage's pool.
      if (row.Status == 1 && row.Season == index / 1000 && row.UnlockDay == stage.UnlockDay && row.Level == stage.Level)
        units += row.Limit;
    }
    int pays = 0;
    for (int amount : stage.RewardBoxAmountList()) pays += amount;
    // With fewer units than pays, the draw would run dry and a germ would pay less than its stage
    // lists.
    EXPECT_GE(units, pays) << "stage " << index;
    EXPECT_EQ(stage.RewardBoxAmountList().size(), stage.RewardBoxIndexList().size()) << "stage " << index;
  }
}

}  // namespace
}  // namespace pellido
