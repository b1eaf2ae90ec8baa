#include <gtest/gtest.h>

#include "event/event_fixture.h"

namespace pellido {
namespace {

using Method = EventSurgeryMethod;

bool Covers(const EventEnemyPosition& enemy, int x, int y) {
  return x >= enemy.Position.x && x < enemy.Position.x + enemy.Size.x && y >= enemy.Position.y &&
         y < enemy.Position.y + enemy.Size.y;
}

int CountAtLeast(const std::vector<EventTileMapDepth>& board, int depth) {
  int count = 0;
  for (const auto& column : board)
    count += static_cast<int>(std::ranges::count_if(column.Depth, [&](int d) { return d >= depth; }));
  return count;
}

// The layers nest: each holds as many cells as one of its counts allows, cut to the layer above; a count of 0 or
// less empties it and every deeper one.
void ExpectLayersNest(const EventSurgeryData& stage, const std::vector<EventTileMapDepth>& board) {
  bool stopped = false;
  for (int depth = 1; depth <= Method::kMaxDepth; ++depth) {
    const int here = CountAtLeast(board, depth), above = CountAtLeast(board, depth - 1);
    if (stopped) {
      EXPECT_EQ(here, 0) << "stage " << stage.Index << " layer " << depth;
      continue;
    }
    const auto& counts = stage.TileDepth(depth);
    const bool fits = std::ranges::any_of(counts, [&](int c) { return c > 0 && here == std::min(c, above); });
    const bool empty = here == 0 && std::ranges::any_of(counts, [](int c) { return c <= 0; });
    EXPECT_TRUE(fits || empty) << "stage " << stage.Index << " layer " << depth << " holds " << here;
    stopped = empty && !fits;
  }
}

// Every enemy lies inside the board at an allowed layer, a deep one only under dug-in cells, never on another of its
// layer, and never with its first cell on one placed before it at the other layer; the largest come first.
void ExpectPlacementRules(EventGame& game, const EventSurgeryData& stage) {
  const auto& board = game.event().SurgeryTileMap;
  const auto& enemies = game.event().SurgeryEnemy;
  for (size_t i = 0; i < enemies.size(); ++i) {
    const EventEnemyPosition& enemy = enemies[i];
    const EventSurgeryEnemyData& row = game.tables()._DicEventSurgeryEnemyData.At(enemy.Index);
    EXPECT_EQ(enemy.Size.x, row.Width);
    EXPECT_EQ(enemy.Size.y, row.Height);
    EXPECT_FALSE(enemy.IsColleted);
    const auto& allowed = enemy.Depth == 0 ? stage.RewardBoxDepth_0() : stage.RewardBoxDepth_1();
    EXPECT_NE(std::ranges::find(allowed, enemy.Index), allowed.end());
    ASSERT_GE(enemy.Position.x, 0);
    ASSERT_GE(enemy.Position.y, 0);
    ASSERT_LE(enemy.Position.x + enemy.Size.x, stage.Depth_Width);
    ASSERT_LE(enemy.Position.y + enemy.Size.y, stage.Depth_Height);
    for (int x = int(enemy.Position.x); x < int(enemy.Position.x + enemy.Size.x); ++x) {
      for (int y = int(enemy.Position.y); y < int(enemy.Position.y + enemy.Size.y); ++y) {
        EXPECT_GE(board[x].Depth[y], enemy.Depth);
        for (size_t j = 0; j < i; ++j) {
          if (enemies[j].Depth == enemy.Depth) EXPECT_FALSE(Covers(enemies[j], x, y)) << "enemies overlap";
        }
      }
    }
    for (size_t j = 0; j < i; ++j) {
      EXPECT_GE(enemies[j].Size.x * enemies[j].Size.y, enemy.Size.x * enemy.Size.y) << "not largest first";
      if (enemies[j].Depth != enemy.Depth)
        EXPECT_FALSE(Covers(enemies[j], int(enemy.Position.x), int(enemy.Position.y)));
    }
  }
}

// What is still to dig before every enemy is free: the layers over each drawn cell down to its enemy's layer.
int Remaining(EventGame& game) {
  int left = 0;
  for (const EventEnemyPosition& enemy : game.event().SurgeryEnemy) {
    if (enemy.IsColleted) continue;
    for (int dx = 0; dx < enemy.Size.x; ++dx) {
      for (int dy = 0; dy < enemy.Size.y; ++dy) {
        if (Method::IsNullEnemyTile(enemy.Index, dx, dy)) continue;
        left += std::max(game.Depth(int(enemy.Position.x) + dx, int(enemy.Position.y) + dy) - enemy.Depth, 0);
      }
    }
  }
  return left;
}

// Plays the board as a careful player would, with the real tap: each move takes the tool and cell that leave the
// least to dig. Answers the moves it took to free every enemy, or -1 when the moves ran out first.
int Solve(EventGame& game, const std::vector<int>& tools) {
  EventSaveData& event = game.event();
  for (int tool : tools) event.AddItemAmount(tool, 1000);
  const int width = Method::GetTileMapWidth(), height = Method::GetTileMapHeight();
  int moves = 0;
  while (!Method::IsAllCollected()) {
    if (Method::GetMovementLeft() <= 0) return -1;
    // An enemy that lies free from the start still needs one tap that counts to be collected.
    int bestTool = -1, bestX = 0, bestY = 0, best = Remaining(game) + 1;
    for (int tool : tools) {
      for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
          if (!Method::IsCountedTap(tool, x, y)) continue;
          const auto saved = event.SurgeryTileMap;
          Method::DigPatternAt(tool, x, y);
          const int left = Remaining(game);
          event.SurgeryTileMap = saved;
          if (left < best || (left == best && bestTool < 0))
            std::tie(best, bestTool, bestX, bestY) = std::tuple(left, tool, x, y);
        }
      }
    }
    if (bestTool < 0) return -1;
    EXPECT_EQ(Method::TapTile(bestTool, bestX, bestY).result, Method::eTapResult::Dug);
    ++moves;
  }
  return moves;
}

TEST(EventBoardTest, GeneratedBoardsKeepThePlacementRulesOverManySeeds) {
  EventGame game;
  int listed = 0, placed = 0;
  for (const auto& [index, stage] : game.tables()._DicEventSurgeryData) {
    for (int seed = 0; seed < 60; ++seed) {
      game.event().ResetTileMap(index);
      ASSERT_EQ(game.event().SurgeryTileMap.size(), size_t(stage.Depth_Width));
      for (const auto& column : game.event().SurgeryTileMap) {
        ASSERT_EQ(column.Depth.size(), size_t(stage.Depth_Height));
        EXPECT_TRUE(std::ranges::all_of(column.HintLevel, [](int level) { return level == 0; }));
      }
      ExpectLayersNest(stage, game.event().SurgeryTileMap);
      ExpectPlacementRules(game, stage);
      listed += static_cast<int>(stage.RewardBoxIndexList().size());
      placed += static_cast<int>(game.event().SurgeryEnemy.size());
    }
  }
  // The shipped stages leave room enough that an enemy is hardly ever dropped.
  EXPECT_GE(placed, listed * 99 / 100);
}

TEST(EventBoardTest, EveryShippedStageCanBeFinishedWithItsMoves) {
  EventGame game;
  const EventSugeryConfig& config = game.tables()._EventSugeryConfigData;
  for (const auto& [index, stage] : game.tables()._DicEventSurgeryData) {
    int worstMixed = 0, worstScalpel = 0;
    for (int seed = 0; seed < 40; ++seed) {
      game.event().ResetTileMap(index);
      const auto board = game.event().SurgeryTileMap;
      const auto enemies = game.event().SurgeryEnemy;
      // With every tool in hand, the stage's own moves are enough.
      const int mixed = Solve(game, {0, 1, 2});
      ASSERT_GE(mixed, 0) << "stage " << index << " cannot be finished with its moves";
      worstMixed = std::max(worstMixed, mixed);
      // With scalpels alone, the movement adverts make up the difference.
      game.event().SurgeryTileMap = board;
      game.event().SurgeryEnemy = enemies;
      game.event().CurrentEventMovement = -config.MovementAdsStageLimit * stage.AdsMovement;
      const int scalpel = Solve(game, {0});
      ASSERT_GE(scalpel, 0) << "stage " << index << " cannot be finished with scalpels and the adverts";
      worstScalpel = std::max(worstScalpel, scalpel);
    }
    RecordProperty("stage" + std::to_string(index), std::to_string(worstMixed) + " / " + std::to_string(worstScalpel) +
                                                        " of " + std::to_string(stage.Movement));
  }
}

}  // namespace
}  // namespace pellido
