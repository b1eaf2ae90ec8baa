/*
 * Draws the event board from the saved event data; the rules sit in EventSurgeryMethod, which this
 * screen asks for depths, germs, moves and advert answers. OnShown builds the grid at once, then a
 * per-frame routine keeps the advert buttons current, rebuilds a replaced board behind the drape
 * and leaves when the season is gone. Two flags, board built and drape running, decide whether a
 * build may start. The drape and the X-ray are timed routines, and OnHidden settles whatever
 * either left undone. Initialize must run first, since germ pictures come from the maps it fills.
 */
#include "event/ui_event_surgery_panel.h"

#include <fmt/format.h>

#include <cmath>

#include "backend/sdk_manager.h"
#include "event/event_screen_links.h"
#include "event/ui_event_map.h"
#include "event/ui_event_reward_box_cell.h"
#include "event/ui_tile_map.h"
#include "foundation/data/data_manager.h"
#include "foundation/save/daily_time_manager.h"
#include "foundation/save/game_data_manager.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/ui/ui_manager.h"

namespace pellido {
namespace {

using namespace event_screens;

constexpr const char* kSeasonDatePattern = "yyyy/MM/dd HH:mm:ss";
// The drape's beats: it falls, the board is swapped under it, it rises.
constexpr float kCoverFall = 0.067f, kCoverSound = 0.6f, kBoardResize = 0.5f, kCoverRise = 0.667f;
// The X-ray's beats: it warms up, scans, lights the cells and lets them shine a while.
constexpr float kHintWarmUp = 0.25f, kHintReady = 0.85f, kHintScan = 0.9f, kHintShine = 2.25f, kHintFade = 0.25f,
                kHintRest = 1.1667f;

const DataManager& Tables() { return DataManager::getInstance(); }

// The edge pictures by the sides (left, top, right, bottom) on which the neighbour differs.
constexpr std::array<int, 16> kEdgeIndexByMask = [] {
  // EdgeIndex builds its mask from the literals 1, 2, 4 and 8, so these bits and those must stay
  // in step.
  enum { L = 1, T = 2, R = 4, B = 8 };
  std::array<int, 16> table{};
  // All sixteen masks are listed, each with its own picture: left and top (3) gives 0, no
  // differing side (0) gives 4, all four (15) gives 13.
  const std::pair<int, int> pictures[] = {
      {L | T, 0},  {T, 1},     {T | R, 2},     {L, 3},          {0, 4},          {R, 5},          {L | B, 6},
      {B, 7},      {B | R, 8}, {L | T | B, 9}, {L | T | R, 10}, {T | B | R, 11}, {L | B | R, 12}, {L | T | R | B, 13},
      {L | R, 14}, {T | B, 15}};
  for (const auto& [mask, index] : pictures) table[mask] = index;
  return table;
}();

}  // namespace

UIEventSurgeryPanel::UIEventSurgeryPanel()
    : UIPanel(ePanelId::EventSurgery, ePanelType::Panel),
      view_(BuildEventSurgeryPanelView(node())),
      _SeasonDateText(view_.seasonDate),
      _MovementCountText(view_.movementCount),
      _MovementSlider(view_.movementSlider),
      _MovementSliderFillImage(view_.movementFill),
      _MovementAdsButtonValue(view_.movementAdsValue),
      _MovementAdsButtonLimit(view_.movementAdsLimit),
      _MovementAdsButtonEffect(view_.movementAds.plate),
      _HintCountText(view_.hintCount),
      _HintButtonEffect(view_.hintAds.plate),
      _Xray(view_.xray),
      _TileMap(view_.boardContent.Add<UITileMap>(*this, view_.boardContent, view_.tools)),
      _TileMapTransform(view_.board),
      _TileMapContent(view_.boardContent),
      _TileMapCover(view_.boardCover),
      _Map(view_.map.Add<UIEventMap>(*this)),
      _RewardBoxParent(view_.rewardStrip) {
  for (int i = 0; i < 16; ++i) {
    _Depth_0_Sprite[i] = GetSprite(Format("event/tile_dug_{0:00}", i));
    _Depth_1_Sprite[i] = GetSprite(Format("event/tile_skin_{0:00}", i));
  }
  for (int i = 0; i < 9; ++i) _Depth_2_Sprite[i] = GetSprite(Format("event/tile_deep_{0}", i));
  _Depth_3_Sprite = GetSprite("event/tile_layer_3");
  _Depth_4_Sprite = GetSprite("event/tile_layer_4");
  _Depth_5_Sprite = GetSprite("event/tile_layer_5");
}

void UIEventSurgeryPanel::Initialize() {
  for (const EventEnemySprite& set : EventEnemySprite::All()) _DicEventEnemySprite[set._Index] = &set;
  // The strip's pictures carry their germ kind in the fourth part of their name.
  for (int kind = 1; kind <= 7; ++kind) {
    const std::string key = Format("event/reward_box_germ_{0}", kind);
    std::vector<std::string> parts;
    // Splitting "event/reward_box_germ_3" at the underscores gives "event/reward", "box", "germ"
    // and "3", so the key is 3. A picture name with fewer underscores would make parts.at(3)
    // throw. The loop ends after the piece that has no underscore behind it.
    for (size_t start = 0, end = 0; end != std::string::npos; start = end + 1) {
      end = key.find('_', start);
      parts.push_back(key.substr(start, end - start));
    }
    _DicRewardBoxEnemySprite[std::stoi(parts.at(3)) % 100] = GetSprite(key);
  }
  _TileMap.InitializeButtons();
  view_.movementAds.SetListener([this] { MovementAdsButtonClick(); });
  view_.hintAds.SetListener([this] { HintAdsButtonClick(); });
  view_.missions.SetListener([this] { OpenEventMission(); });
  view_.rewardInfo.SetListener([this] { OpenRewardBoxInfo(); });
  view_.help.SetListener([this] { OpenEventTutorial(); });
}

void UIEventSurgeryPanel::OnShown() {
  if (LeaveWithoutSeason()) return;
  // The grid is built before the timer starts; otherwise the timer's first pass would find no grid
  // and bring in the drape.
  Refresh(false);
  _Map.RefreshMapScroll(false);
  Start(RoutineButtonsTimer());
  _TileMap.CheckForceNextStage(false);
}

// Leaving stops the drape and the X-ray half way: whatever they would have set right at their end is set right now,
// so that the next visit finds a board that takes taps and a Back key that works.
void UIEventSurgeryPanel::OnHidden() {
  if (isSequenceTileMapCover_) {
    // The board's resize may still be running; stopped here, it cannot disturb the size the next
    // build sets.
    KillTweens(_TileMapTransform);
    isSequenceTileMapCover_ = false;
    isCreateTileMap_ = false;  // the grid may be half made: the next showing builds it at once
  }
  _TileMapCover.Hide();
  _TileMapContent.Show();
  _TileMapTransform.Show();
  FinishHint();
  SetBoardInput(true);
}

// True means the panel is on its way out and the caller must do no more. Staying needs four
// things: a season number, its row in the table, a known stage and a saved board that is not
// empty.
bool UIEventSurgeryPanel::LeaveWithoutSeason() {
  const EventSaveData& event = Event();
  if (event.CurrentEventSeason != 0 && Tables()._DicEventSurgerySeasonData->Find(event.CurrentEventSeason) &&
      Tables()._DicEventSurgeryData.Contains(event.CurrentEventStage) && !event.SurgeryTileMap.empty())
    return false;
  Start(LeaveForLobby());
  return true;
}

// A screen switch waits for the screen's own fade to end.
Routine UIEventSurgeryPanel::LeaveForLobby() {
  co_await Until([this] { return _IsActive && !_IsSequence; });
  Screens().OpenPanel(ePanelId::Lobby);
}

void UIEventSurgeryPanel::SetBoardInput(bool isOn) {
  _TileMapTransform.interactable = isOn;
  _TileMapTransform.blocksInput = isOn;
}

// Clears the flag and touches no cells. With the screen up and no drape running,
// RoutineButtonsTimer starts the rebuild on its next pass; with the screen hidden, the next
// OnShown does it at once.
void UIEventSurgeryPanel::ResetTileMap() { isCreateTileMap_ = false; }

void UIEventSurgeryPanel::Refresh(bool isSmooth) {
  if (const EventSurgerySeasonData* season = Tables()._DicEventSurgerySeasonData->Find(Event().CurrentEventSeason)) {
    _SeasonDateText.SetLiteral(Format("KST {0} ~ {1}", season->StartDate.ToString(kSeasonDatePattern),
                                      season->EndDate.ToString(kSeasonDatePattern)));
  }
  CreateTileMap(isSmooth);
  if (isSmooth && !isCreateTileMap_) return;  // the drape draws the new board itself
  RefreshTileMap();
  RefreshRewardBox();
  RefreshMovement();
  _TileMap.RefreshButtons();
  _Map.RefreshMap();
  _Map.RefreshPellido();
}

// A 10 x 12 board in the default 650 x 610 gives 65 by width and 50 by height (50.8 rounded down),
// so cells are 50 and the board is 500 x 600. A width or height of 0 gives 0 instead of a division
// by zero.
int UIEventSurgeryPanel::CellSize(Vec2 maxRect, int width, int height) {
  if (width <= 0 || height <= 0) return 0;
  const int byWidth = static_cast<int>(std::floor(maxRect.x / static_cast<float>(width)));
  const int byHeight = static_cast<int>(std::floor(maxRect.y / static_cast<float>(height)));
  // Every board fits the rectangle, whatever its shape.
  return std::min(byWidth, byHeight);
}

void UIEventSurgeryPanel::CreateTileMap(bool isSmooth) {
  if (isCreateTileMap_ || isSequenceTileMapCover_) return;
  // Taps stay off until the new grid stands: the direct build turns them on again below, the
  // smooth one at the end of its routine.
  SetBoardInput(false);
  const int width = EventSurgeryMethod::GetTileMapWidth(), height = EventSurgeryMethod::GetTileMapHeight();
  const int cell = CellSize(_TimeMapMaxRect, width, height);
  if (isSmooth) {
    isSequenceTileMapCover_ = true;
    Start(CreateTileMapRoutine(width * cell, height * cell, cell, cell));
    return;
  }
  ClearTileMap();
  _TileMapTransform.Sized({static_cast<float>(width * cell), static_cast<float>(height * cell)});
  _TileMap.SetTileSize(cell, cell);
  _TileMap.CreateTile(width, height);
  _TileMapCover.Hide();
  SetBoardInput(true);
  isCreateTileMap_ = true;
}

void UIEventSurgeryPanel::ClearTileMap() { _TileMap.ClearTile(); }

// The swap comes about 0.67 s in (0.067 + 0.6); the board then gets 0.5 s to reach its new size
// and the drape 0.667 s to rise, about 1.83 s in all.
Routine UIEventSurgeryPanel::CreateTileMapRoutine(int tileWidth, int tileHeight, int cellWidth, int cellHeight) {
  const int width = EventSurgeryMethod::GetTileMapWidth(), height = EventSurgeryMethod::GetTileMapHeight();
  Animator& cover = *_TileMapCover.Get<Animator>();
  _TileMapCover.Show();
  cover.ResetTrigger("Off");
  cover.SetTrigger("On");
  co_await Seconds(kCoverFall);

  PlaySound("change_field");
  co_await Seconds(kCoverSound);

  _TileMapContent.Hide();
  ResizeTo(_TileMapTransform, {static_cast<float>(tileWidth), static_cast<float>(tileHeight)}, kBoardResize);
  ClearTileMap();
  _TileMap.SetTileSize(cellWidth, cellHeight);
  _TileMap.CreateTile(width, height);
  // Refresh returns early after starting this routine, so the strip, moves bar, tool buttons and
  // stage map must be brought up to date here.
  RefreshTileMap();
  RefreshRewardBox();
  RefreshMovement();
  _TileMap.RefreshButtons();
  _Map.Refresh();
  _Map.RefreshMapScroll(true);
  co_await Seconds(kBoardResize);

  _TileMapContent.Show();
  cover.ResetTrigger("On");
  cover.SetTrigger("Off");
  co_await Seconds(kCoverRise);

  _TileMapCover.Hide();
  SetBoardInput(true);
  // Both flags change with no wait between them, so the timer routine cannot see a moment with
  // neither set and start a second drape.
  isCreateTileMap_ = true;
  isSequenceTileMapCover_ = false;
}

// --- Cell pictures

int UIEventSurgeryPanel::EdgeIndex(int x, int y) {
  const int width = EventSurgeryMethod::GetTileMapWidth(), height = EventSurgeryMethod::GetTileMapHeight();
  const int depth = EventSurgeryMethod::GetPositionDepth(x, y);
  // A side beyond the board counts as different, and so does a neighbour of any other depth,
  // deeper or shallower.
  const auto edge = [&](int nx, int ny) {
    return nx < 0 || ny < 0 || nx >= width || ny >= height || EventSurgeryMethod::GetPositionDepth(nx, ny) != depth;
  };
  // At (0, 0), with right and lower neighbours of the same depth, the mask is 1 | 2 = 3, which
  // picks picture 0. y grows downwards, so y - 1 is the top side.
  const int mask =
      (edge(x - 1, y) ? 1 : 0) | (edge(x, y - 1) ? 2 : 0) | (edge(x + 1, y) ? 4 : 0) | (edge(x, y + 1) ? 8 : 0);
  return kEdgeIndexByMask[mask];
}

// The pictures lie as 0 1 2 over 3 8 4 over 5 6 7, with 8 for inner cells: on an 8 x 8 board (7,
// 0) gives 2 and (7, 7) gives 7. Top is tested before bottom and left before right, so a one-row
// board uses top pictures and a one-column board left ones.
int UIEventSurgeryPanel::FrameIndex(int x, int y, int width, int height) {
  const bool left = x == 0, right = x == width - 1, top = y == 0, bottom = y == height - 1;
  if (top) return left ? 0 : right ? 2 : 1;
  if (bottom) return left ? 5 : right ? 7 : 6;
  if (left) return 3;
  if (right) return 4;
  return 8;
}

const Sprite* UIEventSurgeryPanel::GetBackTileSprite(int depth, int x, int y) const {
  // Layers 2 and deeper share the frame pictures, and the middle picture tells them apart; depths
  // 0 and 1 are outlined where the depth changes.
  if (depth >= 2 && depth <= EventSurgeryMethod::kMaxDepth)
    return _Depth_2_Sprite[FrameIndex(x, y, EventSurgeryMethod::GetTileMapWidth(),
                                      EventSurgeryMethod::GetTileMapHeight())];
  if (depth == 1) return _Depth_1_Sprite[EdgeIndex(x, y)];
  if (depth == 0) return _Depth_0_Sprite[EdgeIndex(x, y)];
  return nullptr;
}

const Sprite* UIEventSurgeryPanel::GetMiddleTileSprite(int depth, int x, int y) const {
  // Depths 3 to 5 show their layer's picture and no germ; at 0 to 2 the germ lying at that very
  // depth shows, if there is one.
  switch (depth) {
    case 0:
    case 1:
    case 2: return GetEnemySprite(depth, x, y);
    case 3: return _Depth_3_Sprite;
    case 4: return _Depth_4_Sprite;
    case 5: return _Depth_5_Sprite;
    default: return nullptr;
  }
}

// A germ of layer 1 shows in front of the cells dug free around it.
const Sprite* UIEventSurgeryPanel::GetFrontTileSprite(int depth, int x, int y) const {
  // The germ is looked up one layer above the cell's own: a cell at depth 1 asks for layer 2.
  // Deeper cells get no front picture.
  return depth == 0 || depth == 1 ? GetEnemySprite(depth + 1, x, y) : nullptr;
}

// Finds the germ covering the cell, then the piece of its picture by offset: for a germ placed at
// (4, 2), cell (5, 3) asks for piece (1, 1). No germ, no picture set or no piece at that offset
// gives nullptr.
const Sprite* UIEventSurgeryPanel::GetEnemySprite(int depth, int x, int y) const {
  const EventEnemyPosition* enemy = EventSurgeryMethod::GetEnemyAt(depth, x, y);
  if (!enemy) return nullptr;
  const auto set = _DicEventEnemySprite.find(enemy->Index);
  if (set == _DicEventEnemySprite.end()) return nullptr;
  const std::optional<std::string> key =
      set->second->GetSprite(x - static_cast<int>(enemy->Position.x), y - static_cast<int>(enemy->Position.y));
  return key ? GetSprite(*key) : nullptr;
}

void UIEventSurgeryPanel::RefreshTileMap() {
  const int width = EventSurgeryMethod::GetTileMapWidth(), height = EventSurgeryMethod::GetTileMapHeight();
  // A grid whose number of columns differs from the saved board is not drawn into; this covers a
  // call made before the grid exists.
  if (static_cast<int>(_TileMap._TileMap.size()) != width) return;
  for (int x = 0; x < width; ++x) {
    for (int y = 0; y < height; ++y) {
      const int depth = EventSurgeryMethod::GetPositionDepth(x, y);
      _TileMap.SetTile(x, y, GetBackTileSprite(depth, x, y), GetMiddleTileSprite(depth, x, y),
                       GetFrontTileSprite(depth, x, y));
    }
  }
}

void UIEventSurgeryPanel::TileClick(int x, int y, int power) { EventSurgeryMethod::ClickTileMap(x, y, power); }

void UIEventSurgeryPanel::RefreshRewardBox() {
  // Child 0 is the magnifier and stays; germ i uses child i + 1. Cells are reused between boards:
  // all are hidden, then one is shown per germ, and new ones are made only when the strip runs
  // short.
  for (int child = 1; child < _RewardBoxParent.ChildCount(); ++child) _RewardBoxParent.Child(child).Hide();
  const std::vector<EventEnemyPosition>& enemies = Event().SurgeryEnemy;
  for (size_t i = 0; i < enemies.size(); ++i) {
    const int child = static_cast<int>(i) + 1;
    if (_RewardBoxParent.ChildCount() <= child) {
      UIEventRewardBoxCell& added = Spawn<UIEventRewardBoxCell>(_RewardBoxParent, "RewardBoxCell");
      added._Button.SetListener([this] { OpenRewardBoxInfo(); });
      added.node().Hide();
    }
    UIEventRewardBoxCell& cell = *_RewardBoxParent.Child(child).Get<UIEventRewardBoxCell>();
    // The kind is the Index without its last three digits: 3012 gives 3. An unknown kind leaves
    // only the jar.
    const auto picture = _DicRewardBoxEnemySprite.find(enemies[i].Index / 1000);
    cell._EnemyIcon.sprite = picture == _DicRewardBoxEnemySprite.end() ? nullptr : picture->second;
    cell._EnemyIcon.node().SetShown(enemies[i].IsColleted && cell._EnemyIcon.sprite);
    cell.node().Show();
  }
  _RewardBoxParent.RebuildLayout();
}

// With 30 moves and 12 used, the count shows 18 and the bar stands at 0.6. The bar is held between
// 0 and 1, the number is not, and a stage with no moves gives an empty bar.
void UIEventSurgeryPanel::RefreshMovement() {
  const int moves = EventSurgeryMethod::GetStageMovement();
  const int left = moves - Event().CurrentEventMovement;
  _MovementCountText.SetLiteral(Format("{0}", left));
  _MovementSlider.SetValue(moves > 0 ? std::clamp(static_cast<float>(left) / static_cast<float>(moves), 0.f, 1.f) : 0);
  _MovementSliderFillImage.sprite = GetSprite(
      ToneSprite("bar", left > kWarningMoves ? _MovementSliderFillColor_Default : _MovementSliderFillColor_Warning));
  _MovementAdsButtonValue.SetLiteral(Tr("System/Movement_Num") +
                                     Format(" +{0}", EventSurgeryMethod::CurrentStage().AdsMovement));
}

void UIEventSurgeryPanel::RefreshHintLevel(bool isAction) {
  const int width = EventSurgeryMethod::GetTileMapWidth(), height = EventSurgeryMethod::GetTileMapHeight();
  for (int x = 0; x < width; ++x) {
    for (int y = 0; y < height; ++y) _TileMap.SetHintLevel(x, y, isAction);
  }
}

void UIEventSurgeryPanel::RefreshMapScroll(bool isSmooth) { _Map.RefreshMapScroll(isSmooth); }

// --- Adverts

void UIEventSurgeryPanel::MovementAdsButtonClick() {
  const EventSurgeryMethod::AdsAnswer answer = EventSurgeryMethod::CheckMovementAds();
  if (answer.check == EventSurgeryMethod::eAdsCheck::Message) return Toast(answer.message);
  if (answer.check != EventSurgeryMethod::eAdsCheck::Play) return;
  SDKManager::getInstance().ShowVideo(IfAlive(*this,
                                              [this] {
                                                EventSurgeryMethod::ApplyMovementAds();
                                                Save().SaveGameDataEvent();
                                                RefreshMovement();
                                              }),
                                      nullptr);
}

void UIEventSurgeryPanel::HintAdsButtonClick() {
  if (isSequenceHint_) return;
  const EventSurgeryMethod::AdsAnswer answer = EventSurgeryMethod::CheckHintAds();
  if (answer.check == EventSurgeryMethod::eAdsCheck::Message) return Toast(answer.message);
  if (answer.check != EventSurgeryMethod::eAdsCheck::Play) return;
  SDKManager::getInstance().ShowVideo(IfAlive(*this,
                                              [this] {
                                                _Xray.Show();
                                                EventSurgeryMethod::ApplyHintAds();
                                                // Set before the routine starts: from here until
                                                // HintEnemy runs, leaving the screen makes
                                                // FinishHint place the hint.
                                                isHintPending_ = true;
                                                Start(HintRoutine());
                                              }),
                                      nullptr);
}

// The board keeps taking taps while the X-ray scans: a germ dug out meanwhile is simply not pointed at.
Routine UIEventSurgeryPanel::HintRoutine() {
  isSequenceHint_ = true;
  co_await Seconds(kHintWarmUp);
  PlaySound("hint_ready");
  co_await Seconds(kHintReady);
  hintSoundId_ = PlaySound("hint_xray");
  co_await Seconds(kHintScan);

  // The hint goes on the board about 2 s after the start (0.25 + 0.85 + 0.9). The pending flag
  // drops with no wait in between, so FinishHint cannot place a second one.
  EventSurgeryMethod::HintEnemy();
  isHintPending_ = false;
  Save().SaveGameDataEvent();
  RefreshHintLevel(true);
  co_await Seconds(kHintShine);

  if (SoundManager* sounds = SoundManager::FindInstance()) sounds->Stop(hintSoundId_);
  hintSoundId_ = 0;
  co_await Seconds(kHintFade);
  co_await Seconds(kHintRest);
  _Xray.Hide();
  isSequenceHint_ = false;
}

// A hint paid for is never lost: when the sequence is cut short, its hint goes on the board at once.
void UIEventSurgeryPanel::FinishHint() {
  if (isHintPending_) {
    isHintPending_ = false;
    EventSurgeryMethod::HintEnemy();
    Save().SaveGameDataEvent();
    RefreshHintLevel(false);
  }
  // A cut after the hint was placed still leaves the sound to stop; 0 means no sound is held.
  if (hintSoundId_ != 0) {
    if (SoundManager* sounds = SoundManager::FindInstance()) sounds->Stop(hintSoundId_);
    hintSoundId_ = 0;
  }
  isSequenceHint_ = false;
  _Xray.Hide();
}

Routine UIEventSurgeryPanel::RoutineButtonsTimer() {
  // The limits are read once, when the routine starts; counts and waits are read again on every
  // pass.
  const int movementLimit = Config().MovementAdsStageLimit, hintLimit = Config().HintAdsDailyLimit;
  while (true) {
    // A season that ends while the screen is up leaves it nothing to show.
    if (LeaveWithoutSeason()) co_return;
    // A board replaced while the screen was up (a new season at midnight) is built behind the drape.
    if (!isCreateTileMap_ && !isSequenceTileMapCover_) Refresh(true);
    const EventSaveData& event = Event();
    const int movementLeft = std::max(movementLimit - event.MovementAdsCount, 0);
    const int movementWait = EventSurgeryMethod::GetMovementAdsWait();
    // The countdown shows only while adverts are left. With none left the limit text is shown,
    // even if a wait is still running.
    if (movementLeft > 0 && movementWait > 0) {
      _MovementAdsButtonLimit.SetLiteral(Clock(movementWait));
    } else {
      _MovementAdsButtonLimit.SetLiteral(Tr("System/Stage_Limit", movementLeft, movementLimit));
    }
    bool movementOff = movementLeft == 0 || movementWait > 0;

    const int hintLeft = std::max(hintLimit - event.HintAdsCount, 0);
    const int hintWait = EventSurgeryMethod::GetHintAdsWait();
    if (hintLeft > 0 && hintWait > 0) {
      _HintCountText.SetLiteral(Clock(hintWait));
    } else {
      _HintCountText.SetLiteral(Tr("System/DayLimit", hintLeft, hintLimit));
    }
    bool hintOff = hintLeft == 0 || hintWait > 0;

    // A finished stage greys both buttons whatever their counts. Grey is only a look: a tap still
    // reaches the click handler, which makes its own check.
    if (EventSurgeryMethod::IsStageOver()) movementOff = hintOff = true;
    _MovementAdsButtonEffect.grey = movementOff;
    _HintButtonEffect.grey = hintOff;
    co_await NextFrame();
  }
}

// Back is refused while the drape runs or a tool's effect plays; false means the panel has stayed.
bool UIEventSurgeryPanel::DeviceBack() {
  if (!IsDeviceBackAble() || isSequenceTileMapCover_ || _TileMap._IsSequenceItemEffect()) return false;
  Screens().OpenPanel(ePanelId::Lobby);
  return true;
}

// --- Ways out

void UIEventSurgeryPanel::OpenEventMission() { Screens().OpenPanel(ePanelId::EventMission); }
void UIEventSurgeryPanel::OpenRewardBoxInfo() { Screens().AddPanel(ePanelId::EventRewardBoxInfo); }
void UIEventSurgeryPanel::OpenEventTutorial() { Screens().AddPanel(ePanelId::EventTutorial); }

}  // namespace pellido
