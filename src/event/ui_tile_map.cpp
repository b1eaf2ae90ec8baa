/*
 * Runs the digging board, from a tap on a cell to the change of stage. TileClick lets
 * EventSurgeryMethod judge the tap, then starts the effect, opens any reward, refreshes the panel
 * and checks whether the stage is over. Two flags guard the routines: isSequenceItemEffect_ drops
 * taps during an effect, and isWaitingStage_ keeps a second stage change from starting. Hiding the
 * screen ends the routines, so ResetSequence clears both flags. A new board needs ClearTile,
 * SetTileSize and CreateTile, in that order, before SetTile.
 */
#include "event/ui_tile_map.h"

#include <fmt/format.h>

#include "backend/sdk_manager.h"
#include "event/event_screen_links.h"
#include "event/ui_event_surgery_panel.h"
#include "foundation/data/data_manager.h"
#include "foundation/save/game_data_manager.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/ui/ui_manager.h"
#include "lobby/home/ui_ads_icon.h"

namespace pellido {
namespace {

using namespace event_screens;

constexpr float kCellArt = 100;  // the cell pictures and the effects are drawn for a cell this wide
constexpr Vec2 kToolIcon{128, 128};
const TextStyle kAmount = TextStyles::Number.Sized(40).Aligned(Anchor::Centre);
const TextStyle kAdsAmount = TextStyles::Number.Sized(34).Aligned(Anchor::Centre);

}  // namespace

// The board left behind paid its prizes into the wallet, which only a full save writes: saving the new stage alone
// would let a sudden end lose those prizes while the board has moved on.
void SaveStageChange() { Save().SaveGameDataAll(); }

// --- UITile

UITile::UITile()
    : _BackImage(node().AddChild("Back").Fill().Add<Image>()),
      _MiddleImage(node().AddChild("Middle").Fill().Add<Image>()),
      _FrontImage(node().AddChild("Front").Fill().Add<Image>()),
      _HintImage(node().AddChild("Hint").Fill({6, 6, 6, 6}).Add<Image>("event/tile_hint")),
      _PressImage(node().AddChild("Press").Fill().Add<Image>("event/tile_press")) {
  for (Image* image : {&_BackImage, &_MiddleImage, &_FrontImage}) image->mode = Image::Mode::Stretch;
  _HintImage.node().Hide();
  _PressImage.node().Hide();
}

// A null sprite hides its layer, so a cell may use fewer than three pictures.
void UITile::SetSprite(const Sprite* back, const Sprite* middle, const Sprite* front) {
  const auto show = [](Image& image, const Sprite* sprite) {
    image.sprite = sprite;
    image.node().SetShown(sprite != nullptr);
  };
  show(_BackImage, back);
  show(_MiddleImage, middle);
  show(_FrontImage, front);
}

void UITile::SetActivePress(bool isActive) {
  // TileExit calls this for the whole board, so cells already in the wanted state are left
  // untouched.
  if (_PressImage.node().IsShownSelf() != isActive) _PressImage.node().SetShown(isActive);
}

Color UITile::HintColor(int level) {
  return level >= 2 ? Color{0.4862745f, 0.9254902f, 0.24313726f, kHintAlpha}
                    : Color{0.9019608f, 1.f, 0.65882355f, kHintAlpha};
}

void UITile::SetHintLevel(int hint, bool isAction) {
  // A blink still running would go on changing the alpha set below, or that of a mark whose level
  // has changed.
  KillTweens(_HintImage.node());
  _HintImage.node().SetShown(hint > 0);
  if (hint <= 0) return;
  // The mark's own colour stays opaque; its node carries the alpha, so that blinking fades one value.
  Color color = HintColor(hint);
  color.a = 1;
  _HintImage.color = color;
  Node& mark = _HintImage.node();
  mark.alpha = kHintAlpha;
  if (!isAction) return;
  // Two blinks, ending lit.
  mark.alpha = 0;
  // Five steps of 0.15 s make 0.75 s, ending at kHintAlpha, the same alpha as a mark set without
  // the blink.
  Sequence(mark)
      .Append(FadeTo(mark, kHintAlpha, kBlinkStep))
      .Append(FadeTo(mark, 0, kBlinkStep))
      .Append(FadeTo(mark, kHintAlpha, kBlinkStep))
      .Append(FadeTo(mark, 0, kBlinkStep))
      .Append(FadeTo(mark, kHintAlpha, kBlinkStep));
}

void UITile::SetPosition(int x, int y) {
  _PosX = x;
  _PosY = y;
}

// --- UIEventItemButton

UIEventItemButton::UIEventItemButton(int kind)
    : _ButtonImage(node().AddChild("Plate").Fill().Add<Image>("event/tool_plate_ready")),
      _Icon(Kit::AddPicture(node(), "Icon", Format("item/event_use_item_{0}", kind), {0, 18}, kToolIcon)),
      _SelectObject(node().AddChild("Select", {0, 0}, kSize + Vec2{24, 24})),
      _AdsObject(node().AddChild("Ads", {kSize.x / 2 - 26, kSize.y / 2 - 22}, {64, 64})),
      _AmountText(Kit::AddLabel(node(), "Amount", kAmount, {0, -kSize.y / 2 + 36}, {kSize.x - 20, 50})),
      _AdsAmountText(Kit::AddLabel(node(), "AdsAmount", kAdsAmount, {-kSize.x / 2 + 36, kSize.y / 2 - 26}, {90, 44})) {
  node().Sized(kSize);
  _SelectObject.Add<Image>("event/tool_select");
  _SelectObject.blocksInput = false;
  AddAdsMark(_AdsObject, {}, {60, 60});
  _AdsAmountText.SetLiteral("+0");
  _AdsAmountText.node().Hide();
  _Animator = &node().Add<Animator>("event_tool_button");
}

void UIEventItemButton::SetButtonState(const Sprite* sprite, bool isSelect, bool isAds) {
  _ButtonImage.sprite = sprite;
  _SelectObject.SetShown(isSelect);
  _AdsObject.SetShown(isAds);
}

void UIEventItemButton::SetButtonText(const std::string& text) { _AmountText.SetLiteral(text); }

void UIEventItemButton::SetEffectActive(bool isActive) {
  // RoutineButtonsTimer calls this every frame, so an unchanged state returns at once. Only the
  // look changes here; nothing in it stops the button's taps.
  if (_ButtonEffect == isActive) return;
  _ButtonEffect = isActive;
  _ButtonImage.grey = isActive;
  _Icon.grey = isActive;
}

// --- UITileMap

UITileMap::UITileMap(UIEventSurgeryPanel& panel, Node& tileParent, std::array<UIEventItemButton*, 3> buttons)
    : _SpriteButtons{GetSprite("event/tool_plate_ready"), GetSprite("event/tool_plate_ads"),
                     GetSprite("event/tool_plate_empty")},
      _TileParent(tileParent),
      panel_(panel) {
  // The slot doubles as the tool's number: it also indexes kToolEffects, kToolPatterns and the
  // item counts, so the buttons must be passed in that order.
  for (size_t slot = 0; slot < buttons.size(); ++slot) {
    _ItemButtons[slot]._Index = static_cast<int>(slot);
    _ItemButtons[slot]._Button = buttons[slot];
  }
}

void UITileMap::InitializeButtons() {
  _ItemButtons[0]._Button->_AdsAmountText.SetLiteral(Format("+{0}", Config().ItemAdsAddCount));
  for (int slot = 0; slot < static_cast<int>(_ItemButtons.size()); ++slot) {
    EventItemButton& item = _ItemButtons[slot];
    // TileLongClick reads this pattern for its preview, so InitializeButtons has to run before a
    // cell can be held.
    item._SelectTile = EventSurgeryMethod::kToolPatterns[slot];
    item._Button->OnClick = [this, slot] { ItemButtonClick(slot); };
    item._Button->OnLongClick = [this, slot] {
      Screens().OpenTooltip(_ItemButtons[slot]._Button->node(), eItem::EventUseItem, 0, slot, 1);
    };
  }
}

// Started at each showing, because the previous run ended when the screen was hidden.
void UITileMap::OnShown() { Start(RoutineButtonsTimer()); }

// The screen may be left in the middle of an effect or a wait for the next stage: their routines end with it, so
// what they would have undone at their end is undone here.
void UITileMap::OnHidden() { ResetSequence(); }

void UITileMap::ResetSequence() {
  if (effect_) Despawn(*effect_);
  effect_ = nullptr;
  // Left set, this flag would make TileClick ignore every later tap, and the next one would make
  // CheckForceNextStage return early each time.
  isSequenceItemEffect_ = false;
  isWaitingStage_ = false;
  // A hold cut short by leaving may never get its release, so the preview is cleared here.
  TileExit();
}

void UITileMap::ClearTile() {
  // Counting down keeps the indexes still to be visited valid as children are removed. _TileMap is
  // emptied afterwards because its pointers refer to those tiles.
  for (int child = _TileParent.ChildCount() - 1; child >= 0; --child) Despawn(_TileParent.Child(child));
  _TileMap.clear();
}

void UITileMap::SetTileSize(int width, int height) {
  cellSize_ = width;
  (void)height;  // cells are square
}

void UITileMap::CreateTile(int xAmount, int yAmount) {
  _TileMap.assign(xAmount, std::vector<UITile*>(yAmount, nullptr));
  const float cell = static_cast<float>(cellSize_);
  // Centre of the top left cell, with the board centred on its parent. For 5 by 4 cells of 100 it
  // is (-250 + 50, 200 - 50) = (-200, 150), and the last cell lands at (200, -150).
  const Vec2 origin{-cell * xAmount / 2 + cell / 2, cell * yAmount / 2 - cell / 2};
  // Column by column, so that child x * yAmount + y is cell (x, y); row 0 is the top one.
  for (int x = 0; x < xAmount; ++x) {
    for (int y = 0; y < yAmount; ++y) {
      UITile& tile = Spawn<UITile>(_TileParent, "Tile");
      tile.node().At(origin + Vec2{cell * x, -cell * y}).Sized({cell, cell});
      tile.SetPosition(x, y);
      _TileMap[x][y] = &tile;
    }
  }
}

void UITileMap::SetTile(int x, int y, const Sprite* back, const Sprite* middle, const Sprite* front) {
  // The at() calls throw for a cell outside the board, so CreateTile must already have made one
  // large enough.
  UITile& tile = *_TileMap.at(x).at(y);
  tile.SetPosition(x, y);
  tile.SetHintLevel(EventSurgeryMethod::GetTileMapHintLevel(x, y), false);
  tile.SetSprite(back, middle, front);
  tile.OnClick = [this, x, y] { TileClick(x, y); };
  tile.OnLongClick = [this, x, y] { TileLongClick(x, y); };
  tile.OnExit = [this] { TileExit(); };
}

void UITileMap::SetHintLevel(int x, int y, bool isAction) {
  // Cells past the right or bottom edge are skipped.
  if (x < static_cast<int>(_TileMap.size()) && y < static_cast<int>(_TileMap[x].size()))
    _TileMap[x][y]->SetHintLevel(EventSurgeryMethod::GetTileMapHintLevel(x, y), isAction);
}

// --- A tap, a hold and a release on a cell

void UITileMap::TileClick(int x, int y) {
  // Taps during an effect are dropped, not queued.
  if (isSequenceItemEffect_) return;
  const int tool = _ItemButtonSelect;
  const EventSurgeryMethod::TapOutcome outcome =
      EventSurgeryMethod::TapTile(tool, x, y, [this](int cx, int cy, int power) { panel_.TileClick(cx, cy, power); });
  switch (outcome.result) {
    case EventSurgeryMethod::eTapResult::Ignored: return;
    case EventSurgeryMethod::eTapResult::Dug: break;
    // Ignored ends in silence; a result other than Dug shows its message and stops here, with no
    // effect, reward or refresh.
    default: return Toast(outcome.message);
  }
  Start(CreateItemEffect(x, y, kToolEffects[tool].time));
  // The reward panel is requested before the stage check below, so that the stage routines find it
  // open and wait. An empty reward list opens nothing.
  if (outcome.rewardDraws > 0) {
    const std::vector<Item> rewards = DataManager::getInstance().GetEventSurgeryReward(outcome.rewardDraws);
    if (!rewards.empty()) Screens().ProductGiveOpenRewardPanel(rewards, eGAEventId::EventSurgery, false, "");
  }
  RefreshButtons();
  panel_.RefreshMovement();
  panel_.RefreshTileMap();
  panel_.RefreshRewardBox();
  CheckForceNextStage(true);
}

void UITileMap::TileLongClick(int x, int y) {
  const EventSurgeryMethod::DigPattern& pattern = _ItemButtons[_ItemButtonSelect]._SelectTile;
  for (int dx = -1; dx <= 1; ++dx) {
    for (int dy = -1; dy <= 1; ++dy) {
      const int cx = x + dx, cy = y + dy;
      // The pattern is 3 by 3 with the held cell at [1][1], column first like _TileMap. Holding
      // (0, 0) skips every entry with dx or dy of -1, while pattern[2][1] marks cell (1, 0).
      if (pattern[dx + 1][dy + 1] == 0 || cx < 0 || cy < 0 || cx >= static_cast<int>(_TileMap.size()) ||
          cy >= static_cast<int>(_TileMap[cx].size()))
        continue;
      _TileMap[cx][cy]->SetActivePress(true);
    }
  }
}

// Clears the whole board, so nobody has to remember which cells a hold marked; an empty board is
// fine.
void UITileMap::TileExit() {
  for (auto& column : _TileMap) {
    for (UITile* tile : column) tile->SetActivePress(false);
  }
}

Routine UITileMap::CreateItemEffect(int x, int y, float time) {
  isSequenceItemEffect_ = true;
  PlaySound(kToolEffects[_ItemButtonSelect].sound);
  if (effect_) Despawn(*effect_);
  Node& effect = _TileParent.parent()->AddChild("ItemEffect");
  // The effect is a sibling of _TileParent, so its position adds the parent's to the cell's.
  // Placed among the tiles, it would upset their child order. Cells 80 wide scale it by 80 / 100 =
  // 0.8.
  effect.At(_TileParent.position + _TileMap[x][y]->node().position).Scaled(static_cast<float>(cellSize_) / kCellArt);
  effect.blocksInput = false;
  BuildToolEffect(effect, _ItemButtonSelect);
  effect_ = &effect;
  // The effect's node and the tap lock both last a third of the tool's time: 1.5 s for slot 1
  // gives 0.5 s.
  co_await Seconds(time / 3);
  Despawn(effect);
  // Cleared right after the despawn, so that neither ResetSequence nor the next effect despawns
  // the same node again.
  effect_ = nullptr;
  isSequenceItemEffect_ = false;
}

// --- Tools

void UITileMap::ItemButtonClick(int slot) {
  // The tool is selected even when none are left. Only slot 0 goes on to the advert, and only when
  // one is offered.
  _ItemButtonSelect = slot;
  RefreshButtons();
  if (slot != 0) return;
  if (EventSurgeryMethod::IsToolAdsOffered()) ShowToolAds();
  _ItemButtons[0]._Button->_AdsAmountText.SetLiteral(Format("+{0}", Config().ItemAdsAddCount));
}

void UITileMap::ShowToolAds() {
  SDKManager::getInstance().ShowVideo(IfAlive(*this,
                                              [this] {
                                                EventSurgeryMethod::ApplyToolAds();
                                                Screens().ProductGiveOpenRewardPanel(
                                                    Item(eItem::EventUseItem, Config().ItemAdsAddCount, 0, 1),
                                                    eGAEventId::EventSurgery, true, "");
                                                // Saved after the advert has been applied, so that
                                                // the written state includes it; the buttons then
                                                // show the new count.
                                                Save().SaveGameDataEvent();
                                                RefreshButtons();
                                              }),
                                      nullptr);
}

void UITileMap::RefreshButtons() {
  const int limit = Config().ItemAdsDailyLimit;
  for (int slot = 0; slot < static_cast<int>(_ItemButtons.size()); ++slot) {
    UIEventItemButton& button = *_ItemButtons[slot]._Button;
    const int count = Event().GetItemAmount(slot);
    const bool isSelect = slot == _ItemButtonSelect;
    button.SetButtonText(Format("×{0}", count));
    if (slot != 0) {
      button.SetButtonState(_SpriteButtons[count <= 0 ? 2 : 0], isSelect, false);
      continue;
    }
    const int watched = Event().GetItemAdsCount(0);
    // RoutineButtonsTimer tests the same condition for the text and the grey look; change both
    // together, or plate and label will disagree. With a limit of 5 and 2 watched, the text is
    // 3/5.
    if (count <= 0 && watched < limit) {
      button.SetButtonText(Format("{0}/{1}", limit - watched, limit));
      button.SetButtonState(_SpriteButtons[1], isSelect, true);
    } else {
      button.SetButtonState(_SpriteButtons[count <= 0 ? 2 : 0], isSelect, false);
    }
  }
}

Routine UITileMap::RoutineButtonsTimer() {
  // Read once per showing, while the counts below are read again each frame.
  const int limit = Config().ItemAdsDailyLimit;
  UIEventItemButton& swab = *_ItemButtons[0]._Button;
  while (true) {
    const int count = Event().GetItemAmount(0), watched = Event().GetItemAdsCount(0);
    if (count <= 0 && watched < limit) {
      // While a wait remains, the button is grey and shows the clock; at zero it turns to the
      // adverts left for the day. This text replaces what RefreshButtons wrote for slot 0.
      const int wait = EventSurgeryMethod::GetToolAdsWait();
      swab.SetButtonText(wait > 0 ? Clock(wait) : Format("{0}/{1}", limit - watched, limit));
      swab.SetEffectActive(wait > 0);
      swab._AdsAmountText.node().Show();
    } else {
      swab.SetButtonText(Format("×{0}", count));
      swab.SetEffectActive(false);
      swab._AdsAmountText.node().Hide();
    }
    co_await NextFrame();
  }
}

// --- The end of a stage

void UITileMap::CheckForceNextStage(bool error) {
  // The waiting flag keeps repeated checks from starting a second routine for the same finished
  // stage. With error false, a stage that has no next one passes without a message.
  if (!EventSurgeryMethod::IsStageOver() || isWaitingStage_) return;
  if (const std::optional<int> next = EventSurgeryMethod::GetForceNextStage()) {
    Start(ForceResetTileMap(*next));
  } else if (error) {
    Start(WaitForEventReward(Tr(EventSurgeryMethod::StageOverMessage())));
  }
}

Routine UITileMap::ForceResetTileMap(int nextStage) {
  isWaitingStage_ = true;
  // One frame passes before the first look at the reward panel, then the loop looks again each
  // frame. Leaving the screen meanwhile ends the routine before anything is changed, and a later
  // check can start it afresh.
  co_await NextFrame();
  while (!Screens().NotNowPanelIdAndToolTip(ePanelId::Reward)) co_await NextFrame();
  // Sent before ResetTileMap, while CurrentEventStage still holds the stage being left.
  SDKManager::getInstance().SendEvent(fmt::format("Event:Surgery:Clear:{}", Event().CurrentEventStage));
  Event().ResetTileMap(nextStage);
  SaveStageChange();
  // Lowered before the panel redraws, so that a stage check made from there is not turned away.
  isWaitingStage_ = false;
  panel_.ResetTileMap();
  panel_.Refresh(true);
}

// The text is taken by value because the routine outlives the call: a reference to the caller's
// temporary would dangle after the first co_await.
Routine UITileMap::WaitForEventReward(std::string text) {
  isWaitingStage_ = true;
  co_await NextFrame();
  while (!Screens().NotNowPanelIdAndToolTip(ePanelId::Reward)) co_await NextFrame();
  isWaitingStage_ = false;
  Screens().ShowErrorMessage(text);
}

}  // namespace pellido
