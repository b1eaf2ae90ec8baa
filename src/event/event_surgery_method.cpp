/*
 * Works directly on GameDataManager's event data and the stage tables, and keeps no state of its
 * own. A stage begins with CreateTileMap, whose result has to be stored before CreateEnemyMap
 * runs. From then on TapTile drives play: it checks the tap, spends a move and a tool, digs
 * through the callback and lets ClickTileEnemy collect what came free. Each advert has a readiness
 * test that a caller runs first and an Apply method that records it, without repeating the test.
 */
#include "event/event_surgery_method.h"

#include <fmt/format.h>

#include "event/event_enemy_sprite.h"
#include "foundation/data/data_manager.h"
#include "foundation/save/daily_time_manager.h"
#include "foundation/save/game_data_manager.h"
#include "foundation/save/save_links.h"

namespace pellido {
namespace {

const DataManager& Tables() { return DataManager::getInstance(); }
EventSaveData& Event() { return GameDataManager::getInstance()._EventSaveData; }
const EventSugeryConfig& Config() { return Tables()._EventSugeryConfigData; }

// An empty list draws 0, which CreateTileMap takes as a layer without cells. The upper bound of
// Range is exclusive, so the size itself is never drawn as an index.
int DrawFrom(const std::vector<int>& list) {
  return list.empty() ? 0 : list[Rng().Range(0, static_cast<int>(list.size()))];
}

bool Covers(const EventEnemyPosition& enemy, int x, int y) {
  const auto left = static_cast<int>(enemy.Position.x), top = static_cast<int>(enemy.Position.y);
  return x >= left && x < left + static_cast<int>(enemy.Size.x) && y >= top && y < top + static_cast<int>(enemy.Size.y);
}

// The column is checked before it is indexed, and each column brings its own height. Only Depth is
// measured, so HintLevel must keep the same length, as the EventTileMapDepth constructor gives it.
bool IsInside(int x, int y) {
  const auto& board = Event().SurgeryTileMap;
  return x >= 0 && x < static_cast<int>(board.size()) && y >= 0 && y < static_cast<int>(board[x].Depth.size());
}

// Visits every cell of the tool's pattern at (x, y) that is inside the board, with its power.
template <class Visit>
void ForPattern(int tool, int x, int y, Visit visit) {
  const auto& pattern = EventSurgeryMethod::kToolPatterns.at(tool);
  for (int dx = -1; dx <= 1; ++dx) {
    for (int dy = -1; dy <= 1; ++dy) {
      const int power = pattern[dx + 1][dy + 1];
      if (power != 0 && IsInside(x + dx, y + dy)) visit(x + dx, y + dy, power);
    }
  }
}

// The draws an enemy pays: the amount beside the first time its id is listed on the stage.
int GetRewardBoxCount(const EventSurgeryData& stage, int index) {
  const auto& ids = stage.RewardBoxIndexList();
  const auto& amounts = stage.RewardBoxAmountList();
  // The two lists run in parallel. With ids 7, 9, 7 and amounts 2, 3, enemy 9 pays 3 and every
  // enemy 7 pays 2; an id without an amount beside it pays 0.
  const auto found = std::ranges::find(ids, index);
  const auto at = static_cast<size_t>(found - ids.begin());
  return found == ids.end() || at >= amounts.size() ? 0 : amounts[at];
}

bool IsCovered(const EventEnemyPosition& enemy) {
  const int left = static_cast<int>(enemy.Position.x), top = static_cast<int>(enemy.Position.y);
  for (int dx = 0; dx < static_cast<int>(enemy.Size.x); ++dx) {
    for (int dy = 0; dy < static_cast<int>(enemy.Size.y); ++dy) {
      if (EventSurgeryMethod::IsNullEnemyTile(enemy.Index, dx, dy)) continue;
      // An enemy at layer 1 is free once its pictured cells are down to 1 or less, while one at
      // layer 0 needs them all at 0. Cells off the board read as 0 and hide nothing.
      if (EventSurgeryMethod::GetPositionDepth(left + dx, top + dy) > enemy.Depth) return true;
    }
  }
  return false;
}

// Manhattan distance from a cell to the nearest cell of the 3 x 3 square whose first cell is (left, top).
int GetLocatedLevelEnemy(int x, int y, int left, int top) {
  // With low at 4 the square spans 4 to 6, so 2 gives 2, 5 gives 0 and 8 gives 2.
  const auto gap = [](int v, int low) { return v < low ? low - v : v > low + 2 ? v - (low + 2) : 0; };
  return gap(x, left) + gap(y, top);
}

// One lighting pass around the hint square; answers how many cells it lit.
int Hint(int hintX, int hintY, int left, int top) {
  auto& board = Event().SurgeryTileMap;
  // Each pass starts from a dark board, so lights from a rejected pass do not add to the next
  // count.
  for (auto& column : board) std::ranges::fill(column.HintLevel, 0);
  int lit = 0;
  for (int x = 0; x < static_cast<int>(board.size()); ++x) {
    for (int y = 0; y < static_cast<int>(board[x].HintLevel.size()); ++y) {
      const int chance = Rng().Range(0, 100);
      const int distance = GetLocatedLevelEnemy(x, y, left, top);
      int& level = board[x].HintLevel[y];
      // The hint cell always shows and counts once, however strong it turns.
      const bool isHintCell = x == hintX && y == hintY;
      if (isHintCell) {
        level = 1;
        ++lit;
      }
      // The square and the cells one step from it turn to level 2 on 66 of the 100 draws. At
      // distance 2 the limit is 40 * (3 - 2) = 40, for level 1; from distance 3 on it is 0 or
      // less, so nothing lights.
      if (distance <= 1) {
        if (chance <= 65 && level < 2) {
          level = 2;
          lit += isHintCell ? 0 : 1;
        }
      } else if (chance < 40 * (3 - distance) && level == 0) {
        level = 1;
        ++lit;
      }
    }
  }
  return lit;
}

// A light with no lit neighbour in its row or column reads as noise; the hint cell itself always stays.
void IsRemoveRemoteHintLevel(int hintX, int hintY) {
  auto& board = Event().SurgeryTileMap;
  const auto lit = [&](int x, int y) { return IsInside(x, y) && board[x].HintLevel[y] > 0; };
  for (int x = 0; x < static_cast<int>(board.size()); ++x) {
    for (int y = 0; y < static_cast<int>(board[x].HintLevel.size()); ++y) {
      if (!lit(x, y) || (x == hintX && y == hintY)) continue;
      // Clearing in place does not depend on the scan order: a cell is dropped only when all four
      // neighbours are dark, so no lit cell was relying on it.
      if (!lit(x - 1, y) && !lit(x + 1, y) && !lit(x, y - 1) && !lit(x, y + 1)) board[x].HintLevel[y] = 0;
    }
  }
}

// More than the delay has passed since `last`; answers the whole seconds still to wait.
int WaitAfter(DateTime last, int delayMinutes) {
  // The fraction is cut and one second added, so a countdown never shows 0 while the wait lasts.
  // With a delay of 1 minute, 30.5 seconds gone leaves 29.5 and answers 30; exactly 60 seconds
  // gone still answers 1.
  const double left = delayMinutes * 60.0 - (ServerNow() - last).TotalSeconds();
  return left >= 0 ? static_cast<int>(left) + 1 : 0;
}

}  // namespace

// --- Generators

std::vector<EventTileMapDepth> EventSurgeryMethod::CreateTileMap(int stageIndex) {
  const EventSurgeryData& stage = Tables()._DicEventSurgeryData.At(stageIndex);
  const int width = stage.Depth_Width, height = stage.Depth_Height;
  int counts[kMaxDepth];
  for (int depth = 1; depth <= kMaxDepth; ++depth) counts[depth - 1] = DrawFrom(stage.TileDepth(depth));
  std::vector<EventTileMapDepth> board(std::max(width, 0), EventTileMapDepth(std::max(height, 0)));
  // Each layer picks among the cells the previous one raised. On a 4 x 3 board with counts 10, 4
  // and 0, ten cells reach 1, four of those go on to 2, and the loop ends, leaving two cells at 0,
  // six at 1 and four at 2.
  for (int depth = 1; depth <= kMaxDepth; ++depth) {
    const int count = counts[depth - 1];
    if (count <= 0) break;  // a deeper layer draws only from this one, so it stays empty too
    int candidates = 0;
    for (const auto& column : board) candidates += static_cast<int>(std::ranges::count(column.Depth, depth - 1));
    std::vector<char> raised(candidates, false);
    // Setting the flags first and shuffling afterwards raises exactly the drawn count, or every
    // candidate when there are fewer.
    std::fill_n(raised.begin(), std::min(count, candidates), true);
    Rng().Shuffle(raised);
    // Row by row, the i-th cell of the layer above goes one deeper when its flag is set.
    int found = 0;
    for (int cell = 0; cell < width * height; ++cell) {
      int& cellDepth = board[cell % width].Depth[cell / width];
      // The flag index advances only on a candidate, thanks to the short circuit, so it stays
      // within the candidates counted above. This scan must therefore match the same cells as that
      // count.
      if (cellDepth == depth - 1 && raised[found++]) cellDepth = depth;
    }
  }
  return board;
}

std::vector<EventEnemyPosition> EventSurgeryMethod::CreateEnemyMap(int stageIndex) {
  const EventSurgeryData& stage = Tables()._DicEventSurgeryData.At(stageIndex);
  const auto& board = Event().SurgeryTileMap;
  const int width = stage.Depth_Width, height = stage.Depth_Height;
  const auto capacity = [](int id) {
    const EventSurgeryEnemyData* row = Tables()._DicEventSurgeryEnemyData.Find(id);
    return row ? row->GetCapacity() : 0;
  };
  std::vector<int> ids = stage.RewardBoxIndexList();
  // Large enemies go first, while there is still room for them. Ids without a table row count as
  // capacity 0 and are skipped below.
  std::ranges::stable_sort(ids, std::greater<>(), capacity);

  std::vector<EventEnemyPosition> placed;
  for (int id : ids) {
    const EventSurgeryEnemyData* row = Tables()._DicEventSurgeryEnemyData.Find(id);
    if (!row) continue;
    std::vector<int> layers;
    if (std::ranges::find(stage.RewardBoxDepth_0(), id) != stage.RewardBoxDepth_0().end()) layers.push_back(0);
    if (std::ranges::find(stage.RewardBoxDepth_1(), id) != stage.RewardBoxDepth_1().end()) layers.push_back(1);
    // An enemy larger than the board could never be placed; a board smaller than the saved one is never read.
    if (layers.empty() || row->Width > width || row->Height > height || static_cast<int>(board.size()) < width)
      continue;
    // The layer and the place are drawn anew on each try. An enemy still blocked after the last
    // try is left out, so the result can be shorter than the stage's list.
    for (int attempt = 0; attempt < kPlacementTries; ++attempt) {
      const int layer = DrawFrom(layers);
      // The + 1 offsets the exclusive upper bound: on a board 6 wide, an enemy 2 wide gets x from
      // 0 to 4, and its last column is then at most 5.
      const int x = Rng().Range(0, width - row->Width + 1), y = Rng().Range(0, height - row->Height + 1);
      const auto blocked = [&] {
        for (int dx = 0; dx < row->Width; ++dx) {
          for (int dy = 0; dy < row->Height; ++dy) {
            // Layer 1 needs at least one layer on every cell of the rectangle, with or without a
            // picture; layer 0 passes this test anywhere.
            if (board[x + dx].Depth[y + dy] < layer) return true;
            if (GetEnemyPosition(placed, layer, x + dx, y + dy) != -1) return true;
          }
        }
        // Enemies of the two layers may overlap, but never at the first cell.
        return GetEnemyPosition(placed, 1 - layer, x, y) != -1;
      };
      if (blocked()) continue;
      placed.emplace_back(id, layer, static_cast<float>(row->Width), static_cast<float>(row->Height),
                          static_cast<float>(x), static_cast<float>(y));
      break;
    }
  }
  return placed;
}

// --- Play

void EventSurgeryMethod::ClickTileMap(int x, int y, int power) {
  if (!IsInside(x, y)) return;
  int& depth = Event().SurgeryTileMap[x].Depth[y];
  // Power beyond what is left is lost: 2 on a cell at depth 1 gives 0. Other code relies on 0
  // meaning dug free.
  depth = std::max(depth - power, 0);
}

bool EventSurgeryMethod::IsCountedTap(int tool, int x, int y) {
  if (tool < 0 || tool >= kToolCount) return false;
  bool counts = false;
  // One cell with a layer is enough, so the laser counts on a cell already dug free as long as one
  // of its neighbours is not.
  ForPattern(tool, x, y, [&](int cx, int cy, int) { counts = counts || GetPositionDepth(cx, cy) > 0; });
  return counts;
}

void EventSurgeryMethod::DigPatternAt(int tool, int x, int y, const DigCell& dig) {
  if (tool < 0 || tool >= kToolCount) return;
  ForPattern(tool, x, y, [&](int cx, int cy, int power) {
    if (GetPositionDepth(cx, cy) > 0) dig(cx, cy, power);
  });
}

int EventSurgeryMethod::ClickTileEnemy() {
  const EventSurgeryData& stage = CurrentStage();
  int draws = 0;
  for (EventEnemyPosition& enemy : Event().SurgeryEnemy) {
    // Skipping collected enemies makes repeated calls harmless: each enemy pays its draws and
    // sends its event once.
    if (enemy.IsColleted || IsCovered(enemy)) continue;
    enemy.Collect();
    draws += GetRewardBoxCount(stage, enemy.Index);
    save_links::SendEvent(fmt::format("Event:Surgery:RewardBox:{}", enemy.Index));
  }
  return draws;
}

void EventSurgeryMethod::HintEnemy() {
  // Besides the case below, this return covers an empty list. Without it the drawing loop would
  // find no target and never end.
  auto& enemies = Event().SurgeryEnemy;
  // The last enemy may have been dug out while the X-ray warmed up: then there is nothing to point at.
  if (std::ranges::all_of(enemies, &EventEnemyPosition::IsColleted)) return;
  const EventEnemyPosition* target = nullptr;
  while (!target) {
    const EventEnemyPosition& drawn = enemies[Rng().Range(0, static_cast<int>(enemies.size()))];
    if (!drawn.IsColleted) target = &drawn;
  }
  const int x = static_cast<int>(target->Position.x), y = static_cast<int>(target->Position.y);
  // A saved germ whose neighbourhood lies off the saved board leaves no cell to light.
  bool reachable = false;
  for (int dx = -1; dx <= 1; ++dx) {
    for (int dy = -1; dy <= 1; ++dy) reachable = reachable || IsInside(x + dx, y + dy);
  }
  if (!reachable) return;
  int hintX = 0, hintY = 0;
  do {
    // The hint cell is drawn from the nine cells around the enemy's first cell, so it can lie
    // beside the enemy. Places off the board are drawn again, which ends because at least one of
    // the nine was found inside.
    hintX = x - 1 + Rng().Range(0, 3);
    hintY = y - 1 + Rng().Range(0, 3);
  } while (!IsInside(hintX, hintY));
  // A board too small to light six cells keeps its last pass rather than trying for ever.
  int lit = 0;
  for (int pass = 0; pass < kHintPasses; ++pass) {
    lit = Hint(hintX, hintY, hintX, hintY);
    if (lit >= kHintMinLit && lit <= kHintMaxLit) break;
  }
  // Runs after the count was accepted, so the board can end with fewer lights than kHintMinLit.
  IsRemoveRemoteHintLevel(hintX, hintY);
}

bool EventSurgeryMethod::IsAlreadyUseHint() {
  return std::ranges::any_of(Event().SurgeryTileMap, [](const EventTileMapDepth& column) {
    return std::ranges::any_of(column.HintLevel, [](int level) { return level > 0; });
  });
}

bool EventSurgeryMethod::IsNullEnemyTile(int index, int dx, int dy) {
  const EventEnemySprite* set = EventEnemySprite::Find(index);
  // An enemy without a picture set has only empty cells here, so IsCovered finds nothing hiding it
  // and the next ClickTileEnemy collects it.
  return !set || set->IsNullSprite(dx, dy);
}

// --- Queries

const EventSurgeryData& EventSurgeryMethod::CurrentStage() {
  return Tables()._DicEventSurgeryData.At(Event().CurrentEventStage);
}
int EventSurgeryMethod::GetTileMapWidth() { return CurrentStage().Depth_Width; }
int EventSurgeryMethod::GetTileMapHeight() { return CurrentStage().Depth_Height; }
int EventSurgeryMethod::GetStageMovement() { return CurrentStage().Movement; }
int EventSurgeryMethod::GetMovementLeft() { return GetStageMovement() - Event().CurrentEventMovement; }

int EventSurgeryMethod::GetPositionDepth(int x, int y) {
  return IsInside(x, y) ? Event().SurgeryTileMap[x].Depth[y] : 0;
}
int EventSurgeryMethod::GetTileMapHintLevel(int x, int y) {
  return IsInside(x, y) ? Event().SurgeryTileMap[x].HintLevel[y] : 0;
}

// Collected enemies still match here, unlike in GetEnemyAt. When several fit, the first in the
// list wins, and -1 means none.
int EventSurgeryMethod::GetEnemyPosition(const std::vector<EventEnemyPosition>& array, int depth, int x, int y) {
  for (const EventEnemyPosition& enemy : array) {
    if (enemy.Depth == depth && Covers(enemy, x, y)) return enemy.Index;
  }
  return -1;
}
int EventSurgeryMethod::GetEnemyPosition(int depth, int x, int y) {
  return GetEnemyPosition(Event().SurgeryEnemy, depth, x, y);
}

const EventEnemyPosition* EventSurgeryMethod::GetEnemyAt(int depth, int x, int y) {
  for (const EventEnemyPosition& enemy : Event().SurgeryEnemy) {
    if (!enemy.IsColleted && enemy.Depth == depth && Covers(enemy, x, y)) return &enemy;
  }
  return nullptr;
}

// A stage without enemies counts as all collected, and so as over.
bool EventSurgeryMethod::IsAllCollected() { return Event().GetYetCollectedEnemyCount() == 0; }
bool EventSurgeryMethod::HasNextStage() {
  return Tables()._DicEventSurgeryData.Contains(Event().CurrentEventStage + 1);
}
bool EventSurgeryMethod::IsNextStageOpen() {
  const EventSurgeryData* next = Tables()._DicEventSurgeryData.Find(Event().CurrentEventStage + 1);
  // A missing next stage is never open; an existing one opens at the exact moment of its unlock
  // date.
  return next && ServerNow() >= next->UnlockDate;
}

// --- Taps and adverts

EventSurgeryMethod::TapOutcome EventSurgeryMethod::TapTile(int tool, int x, int y, const DigCell& dig) {
  // Comes first so that a tap on cleared ground costs nothing and shows no message. It also
  // rejects tool numbers out of range before they reach the item lists.
  if (!IsCountedTap(tool, x, y)) return {};
  EventSaveData& event = Event();
  if (event.GetItemAmount(tool) <= 0) return {eTapResult::NoTool, 0, "System/Popup_Item_NotEnough"};
  if (GetMovementLeft() <= 0) return {eTapResult::NoMove, 0, "System/Error_NoAction"};
  if (IsAllCollected()) return {eTapResult::BoardDone, 0, StageOverMessage()};
  event.CurrentEventMovement += 1;
  event.AddItemAmount(tool, -1);
  // The callback has to lower the cells before it returns, because ClickTileEnemy reads the board
  // right afterwards. If it put the digging off, this tap would miss the enemies it uncovers.
  DigPatternAt(tool, x, y, dig);
  save_links::SendEvent(fmt::format("Event:Surgery:UseEventUseItem:{}", tool));
  return {eTapResult::Dug, ClickTileEnemy(), ""};
}

std::string EventSurgeryMethod::StageOverMessage() {
  return HasNextStage() ? "System/Try_Again_Event" : "System/Finish_Event";
}

bool EventSurgeryMethod::IsStageOver() { return IsAllCollected() || Event().IsOverMovementCount(); }

std::optional<int> EventSurgeryMethod::GetForceNextStage() {
  // The stage number is only answered, not stored; moving on is left to the caller.
  if (!IsStageOver() || !IsNextStageOpen()) return std::nullopt;
  return Event().CurrentEventStage + 1;
}

bool EventSurgeryMethod::IsToolAdsReady() {
  EventSaveData& event = Event();
  return event.GetItemAdsCount(0) < Config().ItemAdsDailyLimit && GetToolAdsWait() == 0;
}
bool EventSurgeryMethod::IsToolAdsOffered() { return Event().GetItemAmount(0) <= 0 && IsToolAdsReady(); }

void EventSurgeryMethod::ApplyToolAds() {
  EventSaveData& event = Event();
  // The date starts the delay and the count uses up the daily limit. DailyResetData clears only
  // the count, so a delay begun before the reset runs on.
  event.SetItemAdsDateTime(0, ServerNow());
  event.AddItemAdsCount(0, 1);
  save_links::SendEvent("Event:Surgery:Ads:AddEventUseItem");
}

int EventSurgeryMethod::GetToolAdsWait() {
  return WaitAfter(Event().GetItemAdsDateTime(0), Config().ItemAdsDelayTimer);
}

// The order decides what the player sees: a finished stage gets its message, a spent limit or
// running delay is refused without text, and moves still in hand give a message. Play is answered
// only with no move left.
EventSurgeryMethod::AdsAnswer EventSurgeryMethod::CheckMovementAds() {
  if (IsStageOver()) return {eAdsCheck::Message, StageOverMessage()};
  if (Event().MovementAdsCount >= Config().MovementAdsStageLimit || GetMovementAdsWait() > 0) return {};
  if (GetMovementLeft() > 0) return {eAdsCheck::Message, "System/Error_Movement"};
  return {eAdsCheck::Play, ""};
}

void EventSurgeryMethod::ApplyMovementAds() {
  EventSaveData& event = Event();
  // The advert lowers the moves used rather than raising the stage's total: 30 of 30 used with 10
  // given back becomes 20 used, so 10 are left.
  event.CurrentEventMovement -= CurrentStage().AdsMovement;
  event.MovementAdsCount += 1;
  event.MovementAdsDateTime = DailyTimeManager::ToSavedText(ServerNow());
  save_links::SendEvent("Event:Surgery:Ads:AddMovement");
}

int EventSurgeryMethod::GetMovementAdsWait() {
  return WaitAfter(Event().GetMovementAdsDateTime(), Config().MovementAdsDelayTimer);
}

EventSurgeryMethod::AdsAnswer EventSurgeryMethod::CheckHintAds() {
  if (IsStageOver()) return {eAdsCheck::Message, StageOverMessage()};
  if (GetHintAdsWait() > 0 || Event().HintAdsCount >= Config().HintAdsDailyLimit) return {};
  // Lights stay on the saved board, so this allows one hint per board until ResetTileMap builds a
  // new one with every level at 0.
  if (IsAlreadyUseHint()) return {eAdsCheck::Message, "System/Error_Once"};
  return {eAdsCheck::Play, ""};
}

void EventSurgeryMethod::ApplyHintAds() {
  EventSaveData& event = Event();
  event.HintAdsCount += 1;
  event.HintAdsDateTime = DailyTimeManager::ToSavedText(ServerNow());
  save_links::SendEvent("Event:Surgery:Ads:Hint");
}

int EventSurgeryMethod::GetHintAdsWait() { return WaitAfter(Event().GetHintAdsDateTime(), Config().HintAdsDelayTimer); }

}  // namespace pellido
