// The rules of the event board, as operations on the current stage's saved board: making a stage's board of buried
// layers and hiding its enemies in it, digging, collecting uncovered enemies, the X-ray hint, and the moves, tools and
// adverts that the board screen spends. Nothing here saves or draws; the screens decide when to write and redraw.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "event/event_save_data.h"

namespace pellido {

struct EventSurgeryData;

class EventSurgeryMethod {
 public:
  static constexpr int kMaxDepth = 5;
  static constexpr int kPlacementTries = 100;
  static constexpr int kToolCount = 3;
  // A tool's dig power at offset (dx, dy) from the tapped cell is element [dx + 1][dy + 1]; 0 is not dug.
  using DigPattern = std::array<std::array<int, 3>, 3>;
  static constexpr std::array<DigPattern, kToolCount> kToolPatterns = {{
      {{{0, 0, 0}, {0, 1, 0}, {0, 0, 0}}},  // swab: one layer off the tapped cell
      {{{0, 1, 0}, {1, 2, 1}, {0, 1, 0}}},  // tweezers: two off the cell, one off each side neighbour
      {{{1, 1, 1}, {1, 1, 1}, {1, 1, 1}}},  // laser: one off all nine
  }};
  // The hint lights between these many cells in one pass before isolated lights are dropped.
  static constexpr int kHintMinLit = 6, kHintMaxLit = 25;
  // Passes tried before the last one is kept; on every shipped board the first few succeed.
  static constexpr int kHintPasses = 1000;

  // --- Generators
  // W columns of H cells: each layer raises a random share of the cells of the layer above it.
  static std::vector<EventTileMapDepth> CreateTileMap(int stageIndex);
  // The stage's enemies, largest first, on the board already stored in the saved event state.
  static std::vector<EventEnemyPosition> CreateEnemyMap(int stageIndex);

  // --- Play
  // Lowers one cell by `power`, never below 0.
  static void ClickTileMap(int x, int y, int power);
  // Digs one cell of a pattern; the board screen passes its own, which lands in ClickTileMap.
  using DigCell = std::function<void(int x, int y, int power)>;
  // Whether the tool's pattern at (x, y) reaches a cell inside the board that still has a layer.
  static bool IsCountedTap(int tool, int x, int y);
  // Digs every cell of the tool's pattern at (x, y) that is inside the board and above 0.
  static void DigPatternAt(int tool, int x, int y, const DigCell& dig = ClickTileMap);
  // Collects every uncovered enemy and answers the reward draws they pay together.
  static int ClickTileEnemy();
  // A fresh X-ray hint near an enemy still hidden; with none left the board keeps no hint.
  static void HintEnemy();
  static bool IsAlreadyUseHint();
  // The cells of an enemy's rectangle that have no picture do not hide it.
  static bool IsNullEnemyTile(int index, int dx, int dy);

  // --- Queries on the current stage and its board
  static const EventSurgeryData& CurrentStage();
  static int GetTileMapWidth();
  static int GetTileMapHeight();
  static int GetStageMovement();
  // Digs left on the stage; more than the stage's moves after a movement advert.
  static int GetMovementLeft();
  static int GetPositionDepth(int x, int y);
  static int GetTileMapHintLevel(int x, int y);
  static int GetEnemyPosition(const std::vector<EventEnemyPosition>& array, int depth, int x, int y);
  static int GetEnemyPosition(int depth, int x, int y);
  // The enemy (not collected) at that layer whose rectangle holds the cell, for drawing it.
  static const EventEnemyPosition* GetEnemyAt(int depth, int x, int y);
  static bool IsAllCollected();
  // The stage after the current one exists in the tables.
  static bool HasNextStage();
  static bool IsNextStageOpen();

  // --- A tap on a cell with the selected tool, and the adverts the screens offer
  enum class eTapResult { Ignored, NoTool, NoMove, BoardDone, Dug };
  struct TapOutcome {
    eTapResult result = eTapResult::Ignored;
    int rewardDraws = 0;  // paid by the enemies this tap uncovered
    std::string message;  // the toast's text key, when the tap was refused with one
  };
  // Spends one move and one tool when the tap counts and may be played, then digs and collects.
  static TapOutcome TapTile(int tool, int x, int y, const DigCell& dig = ClickTileMap);
  // "System/Try_Again_Event" while a next stage exists, else "System/Finish_Event".
  static std::string StageOverMessage();
  // Every enemy is collected, or no dig and no movement advert is left.
  static bool IsStageOver();
  // The stage to move on to by itself, when the stage is over and the next one is open.
  static std::optional<int> GetForceNextStage();

  // The advert's daily or per-stage limit and its delay both allow one now.
  static bool IsToolAdsReady();
  // Tool 0 is empty and its advert is ready: a click on its button plays the advert.
  static bool IsToolAdsOffered();
  // Counts and times the tool advert; the caller credits the tools as a reward.
  static void ApplyToolAds();
  // Seconds until the advert's delay is over, 0 when it is.
  static int GetToolAdsWait();

  enum class eAdsCheck { Refused, Message, Play };
  struct AdsAnswer {
    eAdsCheck check = eAdsCheck::Refused;
    std::string message;
  };
  static AdsAnswer CheckMovementAds();
  // Gives back the stage's advert moves and times the advert.
  static void ApplyMovementAds();
  static int GetMovementAdsWait();
  static AdsAnswer CheckHintAds();
  // Counts and times the hint advert; the hint itself is drawn by HintEnemy a little later.
  static void ApplyHintAds();
  static int GetHintAdsWait();
};

}  // namespace pellido
