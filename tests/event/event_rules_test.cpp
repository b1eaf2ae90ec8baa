#include <gtest/gtest.h>

#include "event/event_fixture.h"

namespace pellido {
namespace {

using Method = EventSurgeryMethod;

// Stage 1001 of a small season: a 7 x 6 board whose layers draw (10, 4, 0, 7, 3), with germs given per test.
std::map<std::string, std::string> Tables(const std::string& hidden, const std::string& amounts,
                                          const std::string& depth0, const std::string& depth1,
                                          const std::string& depths = "10 4 0 7 3") {
  return {{"Event_Surgery", "[" + StageRow(1001, 7, 6, depths, hidden, amounts, depth0, depth1) + "," +
                                StageRow(1002, 7, 6, depths, hidden, amounts, depth0, depth1) + "]"}};
}

TEST(EventRulesTest, LayersStopAtTheFirstEmptyOneAndNest) {
  {
    EventGame game(Tables("", "", "", ""));
    const auto board = Method::CreateTileMap(1001);
    int one = 0, two = 0, deeper = 0;
    for (const auto& column : board) {
      for (int depth : column.Depth) {
        one += depth >= 1;
        two += depth >= 2;
        deeper += depth >= 3;
      }
    }
    EXPECT_EQ(one, 10);
    EXPECT_EQ(two, 4);
    EXPECT_EQ(deeper, 0);
  }
  EventGame full(Tables("", "", "", "", "100 0 0 0 0"));
  for (const auto& column : Method::CreateTileMap(1001))
    EXPECT_TRUE(std::ranges::all_of(column.Depth, [](int depth) { return depth == 1; }));
}

TEST(EventRulesTest, EnemiesArePlacedLargestFirstAndOnlyWhenALayerAllowsThem) {
  // 4001 is 2 x 2, 6001 is 3 x 2; 1001 is listed for no layer.
  EventGame game(Tables("4001#6001#4001#1001", "1#1#1#1", "4001#6001", "", "0 0 0 0 0"));
  game.event().ResetTileMap(1001);
  std::vector<int> order;
  for (const auto& enemy : game.event().SurgeryEnemy) order.push_back(enemy.Index);
  EXPECT_EQ(order, (std::vector<int>{6001, 4001, 4001}));
}

TEST(EventRulesTest, ADeepEnemyNeverLiesOverADugCell) {
  EventGame game(Tables("1001", "1", "", "1001", "3 0 0 0 0"));
  for (int seed = 0; seed < 50; ++seed) {
    game.event().ResetTileMap(1001);
    ASSERT_EQ(game.event().SurgeryEnemy.size(), 1u);
    const auto& enemy = game.event().SurgeryEnemy[0];
    EXPECT_EQ(enemy.Depth, 1);
    EXPECT_EQ(game.Depth(int(enemy.Position.x), int(enemy.Position.y)), 1);
  }
}

TEST(EventRulesTest, ToolsDigTheirPatternAndATapOnDugCellsSpendsNothing) {
  EventGame game(Tables("", "", "", ""));
  struct Case {
    int tool, x, y;
    std::vector<std::string> before, after;
  };
  const Case cases[] = {
      // The tweezers: two off the cell, never below 0; one off each side; the corners keep theirs.
      {1, 1, 1, {"333", "313", "333"}, {"323", "202", "323"}},
      // The laser on a corner dig the four cells of its block inside the board, those above 0.
      {2, 0, 0, {"203", "133", "333"}, {"103", "023", "333"}},
      {0, 1, 1, {"111", "121", "111"}, {"111", "111", "111"}},
  };
  // A germ in the far corner, out of every pattern's reach, keeps the board going.
  const EventEnemyPosition germ(1001, 0, 1, 1, 2, 2);
  for (const Case& each : cases) {
    game.SetBoard(1001, each.before, {germ});
    game.event().AddItemAmount(each.tool, 1);
    EXPECT_EQ(Method::TapTile(each.tool, each.x, each.y).result, Method::eTapResult::Dug);
    for (int y = 0; y < 3; ++y) {
      for (int x = 0; x < 3; ++x)
        EXPECT_EQ(game.Depth(x, y), each.after[y][x] - '0') << "tool " << each.tool << " cell " << x << "," << y;
    }
    EXPECT_EQ(game.event().CurrentEventMovement, 1);
    EXPECT_EQ(game.event().GetItemAmount(each.tool), 0);
  }

  // A swab on a dug cell among deep ones does not count: no move, no tool, no message.
  game.SetBoard(1001, {"333", "303", "333"}, {germ});
  game.event().AddItemAmount(0, 1);
  const auto outcome = Method::TapTile(0, 1, 1);
  EXPECT_EQ(outcome.result, Method::eTapResult::Ignored);
  EXPECT_TRUE(outcome.message.empty());
  EXPECT_EQ(game.event().CurrentEventMovement, 0);
  EXPECT_EQ(game.event().GetItemAmount(0), 1);
}

TEST(EventRulesTest, ARefusedTapNamesTheFirstReasonInOrder) {
  EventGame game(Tables("1001", "1", "1001", ""));
  const EventEnemyPosition germ(1001, 0, 1, 1, 2, 2);
  // No tool wins over no move, and no move over a finished board.
  game.SetBoard(1001, {"111", "111", "111"}, {germ});
  game.event().CurrentEventMovement = Method::GetStageMovement();
  EXPECT_EQ(Method::TapTile(0, 0, 0).message, "System/Popup_Item_NotEnough");
  game.event().AddItemAmount(0, 3);
  game.event().SurgeryEnemy[0].Collect();
  EXPECT_EQ(Method::TapTile(0, 0, 0).message, "System/Error_NoAction");
  game.event().CurrentEventMovement = 0;
  EXPECT_EQ(Method::TapTile(0, 0, 0).message, "System/Try_Again_Event");
  game.SetBoard(1002, {"111", "111", "111"}, {germ});
  game.event().SurgeryEnemy[0].Collect();
  EXPECT_EQ(Method::TapTile(0, 0, 0).message, "System/Finish_Event");
  EXPECT_EQ(game.event().GetItemAmount(0), 3);
}

TEST(EventRulesTest, UncoveredEnemiesAreCollectedOnceAndPayTheirFirstListedAmount) {
  // 4001 is listed twice with 2 and 5; 7001 is a plus whose corners have no picture.
  EventGame game(Tables("4001#7001#4001", "2#3#5", "4001#7001", "4001"));
  std::vector<EventEnemyPosition> enemies = {EventEnemyPosition(7001, 0, 3, 3, 0, 0),
                                             EventEnemyPosition(4001, 1, 2, 2, 3, 0),
                                             EventEnemyPosition(4001, 0, 2, 2, 3, 2)};
  // Only the plus's empty corners are buried, so it lies free; one layer at (3, 0) keeps the deep 4001 hidden, and
  // one at (4, 3) the shallow one.
  game.SetBoard(1001, {"10121", "00011", "10000", "00001"}, enemies);
  game.event().AddItemAmount(0, 5);
  // One tap frees the deep germ down to its layer and collects the plus with it, in board order.
  EXPECT_EQ(Method::TapTile(0, 3, 0).rewardDraws, 3 + 2);
  EXPECT_TRUE(game.event().SurgeryEnemy[0].IsColleted);
  EXPECT_TRUE(game.event().SurgeryEnemy[1].IsColleted);
  EXPECT_FALSE(game.event().SurgeryEnemy[2].IsColleted);
  EXPECT_EQ(Method::TapTile(0, 4, 3).rewardDraws, 2);
  EXPECT_EQ(Method::ClickTileEnemy(), 0);
}

TEST(EventRulesTest, TheXrayLightsNearAHiddenEnemyAndOnlyOncePerBoard) {
  EventGame game(Tables("1001", "1", "1001", ""));
  for (int seed = 0; seed < 40; ++seed) {
    game.SetBoard(1001, {"1111111", "1111111", "1111111", "1111111", "1111111", "1111111"},
                  {EventEnemyPosition(1001, 0, 1, 1, 6, 0), EventEnemyPosition(1001, 0, 1, 1, 3, 3)});
    game.event().SurgeryEnemy[0].Collect();
    EXPECT_FALSE(Method::IsAlreadyUseHint());
    Method::HintEnemy();
    EXPECT_TRUE(Method::IsAlreadyUseHint());
    // The hint square lies within one cell of the hidden germ at (3, 3), so every light is within 2 + 2 of it,
    // and the strong lights within 1 + 2.
    int lit = 0;
    for (int x = 0; x < 7; ++x) {
      for (int y = 0; y < 6; ++y) {
        const int level = Method::GetTileMapHintLevel(x, y);
        if (level == 0) continue;
        ++lit;
        const int dx = std::max({0, 2 - x, x - 6}), dy = std::max({0, 2 - y, y - 6});
        EXPECT_LE(dx + dy, 2);
        EXPECT_LE(std::abs(x - 3) + std::abs(y - 3), level == 2 ? 6 : 8);
      }
    }
    EXPECT_GE(lit, 1);
    EXPECT_LE(lit, Method::kHintMaxLit);
  }
  // A new stage clears the marks.
  game.event().ResetTileMap(1001);
  EXPECT_FALSE(Method::IsAlreadyUseHint());
}

TEST(EventRulesTest, TheXrayGivesUpQuietlyWhenThereIsNothingToPointAt) {
  EventGame game(Tables("1001", "1", "1001", ""));
  game.SetBoard(1001, {"111", "111", "111"}, {EventEnemyPosition(1001, 0, 1, 1, 1, 1)});
  game.event().SurgeryEnemy[0].Collect();
  Method::HintEnemy();
  EXPECT_FALSE(Method::IsAlreadyUseHint());

  // A board too small ever to light six cells, and a saved germ off the saved board: the hint ends all the same.
  game.SetBoard(1001, {"11", "11"}, {EventEnemyPosition(1001, 0, 1, 1, 0, 0)});
  Method::HintEnemy();
  EXPECT_TRUE(Method::IsAlreadyUseHint());
  game.SetBoard(1001, {"111", "111", "111"}, {EventEnemyPosition(1001, 0, 1, 1, 9, 9)});
  Method::HintEnemy();
  EXPECT_FALSE(Method::IsAlreadyUseHint());
}

}  // namespace
}  // namespace pellido

namespace pellido {
namespace {

TEST(EventRulesTest, AdvertsForMovesHintsAndToolsKeepTheirLimitsAndDelays) {
  EventGame game(Tables("1001", "1", "1001", ""));
  EventSaveData& event = game.event();
  EventSugeryConfig& config = game.tables()._EventSugeryConfigData;
  config.MovementAdsStageLimit = 2;
  config.MovementAdsDelayTimer = 5;
  config.HintAdsDailyLimit = 1;
  config.HintAdsDelayTimer = 5;
  config.ItemAdsDailyLimit = 2;
  config.ItemAdsDelayTimer = 10;
  game.SetBoard(1001, {"111", "111", "111"}, {EventEnemyPosition(1001, 0, 1, 1, 1, 1)});
  using Check = Method::eAdsCheck;

  // Moves: refused with a reason while some are left; played when none are; then the delay and the stage's limit.
  EXPECT_EQ(Method::CheckMovementAds().message, "System/Error_Movement");
  event.CurrentEventMovement = Method::GetStageMovement();
  EXPECT_EQ(Method::CheckMovementAds().check, Check::Play);
  Method::ApplyMovementAds();
  EXPECT_EQ(Method::GetMovementLeft(), 5);
  event.CurrentEventMovement = Method::GetStageMovement();
  EXPECT_EQ(Method::CheckMovementAds().check, Check::Refused);  // within five minutes of the last
  game.clock().Advance(TimeSpan::FromMinutes(5) + TimeSpan::FromSeconds(1));
  EXPECT_EQ(Method::CheckMovementAds().check, Check::Play);
  Method::ApplyMovementAds();
  event.CurrentEventMovement = Method::GetStageMovement();
  game.clock().Advance(TimeSpan::FromMinutes(6));
  // Both adverts used and no move left: the stage is over, and the next one opens by itself.
  EXPECT_TRUE(Method::IsStageOver());
  EXPECT_EQ(Method::CheckMovementAds().message, "System/Try_Again_Event");
  EXPECT_EQ(Method::GetForceNextStage(), 1002);

  // The hint: once per board, and as often a day as the table allows.
  game.SetBoard(1001, {"111", "111", "111"}, {EventEnemyPosition(1001, 0, 1, 1, 1, 1)});
  EXPECT_EQ(Method::GetForceNextStage(), std::nullopt);
  EXPECT_EQ(Method::CheckHintAds().check, Check::Play);
  Method::ApplyHintAds();
  Method::HintEnemy();
  game.clock().Advance(TimeSpan::FromMinutes(6));
  EXPECT_EQ(Method::CheckHintAds().check, Check::Refused);  // today's one is used
  event.DailyResetData();
  EXPECT_EQ(Method::CheckHintAds().message, "System/Error_Once");

  // The swab's advert: only while none are in hand, then after its delay, up to its daily limit.
  event.AddItemAmount(0, 1);
  EXPECT_FALSE(Method::IsToolAdsOffered());
  event.AddItemAmount(0, -1);
  EXPECT_TRUE(Method::IsToolAdsOffered());
  Method::ApplyToolAds();
  EXPECT_FALSE(Method::IsToolAdsOffered());
  EXPECT_EQ(Method::GetToolAdsWait(), 10 * 60);
  game.clock().Advance(TimeSpan::FromMinutes(10) + TimeSpan::FromSeconds(1));
  EXPECT_TRUE(Method::IsToolAdsOffered());
  Method::ApplyToolAds();
  game.clock().Advance(TimeSpan::FromMinutes(11));
  EXPECT_FALSE(Method::IsToolAdsOffered());
  event.DailyResetData();
  EXPECT_TRUE(Method::IsToolAdsOffered());
}

}  // namespace
}  // namespace pellido
