/*
 * Builds the top bar and keeps its counters, AP timer and experience bar in step with the save.
 * AddTopBar lays out the nodes and attaches the components; each then runs routines that wait for
 * sign-in or loaded data and compare the save with what is shown every frame. Amounts roll towards
 * a new value instead of jumping. The AP counter also does the refilling itself, crediting points
 * as charge time passes.
 */
#include "foundation/ui/ui_overlays.h"

#include "foundation/data/data_manager.h"
#include "foundation/save/elapse_timer.h"
#include "foundation/save/game_data_manager.h"
#include "foundation/ui/kit.h"
#include "foundation/ui/readiness.h"
#include "foundation/ui/ui_manager.h"
#include "lobby/home/quick_manager.h"

namespace pellido {
namespace {

constexpr float kBarTop = -18;
constexpr Vec2 kPillSize{240, 96};
constexpr float kPillIcon = 92;
constexpr Vec2 kPlusSize{72, 76};
constexpr float kPillGap = 30;  // room for the next pill's icon, which overhangs its left end
constexpr float kEdge = 16;
constexpr Vec2 kLevelBadge{120, 120};
constexpr Vec2 kExpBar{150, 36};

// Written every frame, laid out again only when it changed.
void Show(Text& label, std::string text) {
  if (label.text() != text) label.SetLiteral(std::move(text));
}

// References to the parts of one pill, which the node tree owns; AddTopBar passes them on to the
// counter component.
struct Pill {
  Node& node;
  Text& amount;
  ThemedButton& plus;
};

// A counter pill: the icon overlapping its left end, the amount, and a small plus button at its right end.
Pill AddPill(Node& parent, std::string name, eItem type, float right) {
  Node& pill = Kit::AddPlate(parent, std::move(name), Kit::Surface::Night, {}, kPillSize).node();
  pill.Place(Anchor::TopRight, {-right, kBarTop}, kPillSize);
  Image& icon = Kit::AddPicture(pill, "Icon", {}, {}, {kPillIcon, kPillIcon});
  icon.sprite = FindSprite(Format("item/{0}", type == eItem::Ap ? "ap" : type == eItem::Gold ? "gold" : "gem"));
  icon.node().Place(Anchor::Left, {-kPillIcon * 0.3f, 0}, {kPillIcon, kPillIcon});
  Text& amount = Kit::AddLabel(pill, "Amount", TextStyles::Number.Sized(40), {}, {}, {});
  amount.node().Fill({kPillIcon * 0.7f, 4, kPlusSize.x + 4, 4});
  ThemedButton& plus = Kit::AddIconButton(pill, "Plus", Tone::Mint, "icon/plus", {}, kPlusSize);
  plus.node().Place(Anchor::Right, {6, 0}, kPlusSize);
  plus._Button->touchPadding = 16;
  return {pill, amount, plus};
}

}  // namespace

// The button may be null, as for AP, whose plus button gets its own action in SetUp.
UIOverlayResource::UIOverlayResource(eItem type, Text& text, UIButton* quickButton)
    : _ElementType(type), _ElementText(text), _QuickButton(quickButton) {}

void UIOverlayResource::OnCreated() {
  if (_QuickButton) _QuickButton->SetListener([this] { QuickEelement(); });
}

void UIOverlayResource::QuickEelement() {
  if (_ElementType == eItem::Gold) QuickManager::getInstance().Quick(UIShopPanel::eShopType::GoldBundle);
  if (_ElementType == eItem::Gem) QuickManager::getInstance().Quick(UIShopPanel::eShopType::GemBundle);
}

void UIOverlayResource::OnShown() { OnShownCounter(); }

void UIOverlayResource::OnShownCounter() { Start(Count()); }

// _CurElement is the amount last seen in the save and the goal of the roll; shown_ is the number
// on screen. The first amount is written without a roll.
Routine UIOverlayResource::Count() {
  co_await Until(Readiness::IsSignedIn);
  GameDataManager& wallet = GameDataManager::getInstance();
  _CurElement = shown_ = wallet.GetElement(_ElementType);
  WriteText();
  while (true) {
    co_await NextFrame();
    const int owned = wallet.GetElement(_ElementType);
    if (owned != _CurElement) {
      // A change during a roll starts again from the number on screen. Going from 100 to 300 and
      // gaining 100 more at 200, it rolls from 200 to 400 with no jump.
      roll_.Kill();
      roll_ = TweenInt(node(), shown_, owned, kRollSeconds, [this](int64_t value) {
                shown_ = static_cast<int>(value);
              }).Eased(Ease::InOutSine);
      _CurElement = owned;
    }
    WriteText();
  }
}

void UIOverlayResource::WriteText() {
  Show(_ElementText, Format(_Format, GameDataManager::ToText(_ElementType, shown_)));
}

UIOverlayResourceAP::UIOverlayResourceAP(Text& text, UIButton& purchaseButton, Text& timerText)
    : UIOverlayResource(eItem::Ap, text, nullptr), _PurchaseButton(purchaseButton), _TimerText(timerText) {}

void UIOverlayResourceAP::OpenPurchase() {
  UIManager& ui = UIManager::getInstance();
  // The refill popup is still to come: the button says so rather than doing nothing.
  if (!ui.GetUIPanel<UIPanel>(ePanelId::PurchaseAp)) return ui.ShowErrorMessage(Tr("System/Wait_Update"));
  ui.AddPanel(ePanelId::PurchaseAp);
}

void UIOverlayResourceAP::OnShownCounter() {
  if (!isSetUp_) Start(SetUp());
  UIOverlayResource::OnShownCounter();
  Start(Refill());
}

Routine UIOverlayResourceAP::SetUp() {
  co_await Until(Readiness::AreTablesLoaded);
  // Being shown twice before the tables load starts two of these routines. Without this second
  // check both would extend the format, and a maximum of 30 would read as /30/30.
  if (isSetUp_) co_return;
  isSetUp_ = true;
  _Format += Format("/{0}", DataManager::getInstance()._GlobalConfigData.MaxAp);
  _PurchaseButton.SetListener([this] { OpenPurchase(); });
}

// Below the maximum the clock runs, or is started at zero if there is none. At the maximum the
// timer text is cleared and the clock removed, so time spent full earns nothing.
Routine UIOverlayResourceAP::Refill() {
  co_await Until(Readiness::IsLoaded);
  const GlobalConfig& config = DataManager::getInstance()._GlobalConfigData;
  const int maxAp = config.MaxAp;
  const double chargeTime = config.ApChargeTime;
  GameDataManager& wallet = GameDataManager::getInstance();
  const std::string key(AP_KEY);
  while (true) {
    const int ap = wallet.GetElement(eItem::Ap);
    if (ap < maxAp && ElapseTimer::HasKey(key)) {
      const double passed = ElapseTimer::GetPassedSeconds(key);
      // Time away can run past a whole charge; the catch-up below takes it back, so never show less than nothing.
      const int remaining = static_cast<int>(std::ceil(std::max(0.0, chargeTime - passed)));
      Show(_TimerText, Format("{0:00}:{1:00}", remaining / 60, remaining % 60));
      // Gives one point per frame until the time away is used up. With a charge time of 300 and
      // 650 seconds passed, the first frame leaves 350 and the second 50, for two points; the
      // third then shows 04:10.
      if (passed > chargeTime) {
        ElapseTimer::AddPassedSeconds(key, -static_cast<int>(chargeTime));
        wallet.AddItem(eItem::Ap, 1, eGAEventId::ApCharge);
      }
    } else if (ap < maxAp) {
      ElapseTimer::SetPassedSeconds(key, 0);
    } else {
      Show(_TimerText, {});
      ElapseTimer::Remove(key);
    }
    co_await NextFrame();
  }
}

UIOverlayInfo::UIOverlayInfo(Text& levelText, Slider& expSlider) : _LevelText(levelText), _ExpSlider(expSlider) {}

void UIOverlayInfo::OnCreated() {
  GameDataManager::getInstance().OnAddExpListener.Connect(*this, [this](int value) { AddExp(value); });
}

// _CurExp is the experience within the level on display, target the value the last fill was
// started for, and shownExp_ what the bar shows. A fill starts whenever the first two differ.
Routine UIOverlayInfo::Animate() {
  co_await Until(Readiness::IsSignedIn);
  const SaveData& save = GameDataManager::getInstance()._SaveData;
  _CurLv = save.Level;
  _CurExp = save.Exp;
  int target = _CurExp;
  shownExp_ = static_cast<float>(_CurExp);
  _LevelText.SetLiteral(Format("{0}", _CurLv));
  while (true) {
    const LevelData* row = DataManager::getInstance()._DicLevelData.Find(_CurLv);
    // A level without a row or with no experience to gain cannot be filled, and need below must
    // not be zero as a divisor. The bar empties and the routine ends.
    if (!row || row->Exp <= 0) {
      _ExpSlider.SetValue(0);
      co_return;
    }
    const float need = static_cast<float>(row->Exp);
    if (_CurExp != target) {
      fill_.Kill();
      // The fill stops at the level's need; what lies beyond it is carried over by the level-up
      // below.
      const float end = Clamp(static_cast<float>(_CurExp), 0.f, need);
      // The time shrinks with the distance: from 20 to 80 takes 60/80, or three quarters, of
      // kFillSeconds. A fall in experience gives a negative time, which is raised to zero.
      const float seconds = end > 0 ? (end - shownExp_) / end * kFillSeconds : 0;
      fill_ = TweenValue(node(), shownExp_, end, std::max(seconds, 0.f), [this](float value) {
                shownExp_ = value;
              }).Eased(Ease::InOutSine);
      target = _CurExp;
    }
    if (shownExp_ >= need) {
      fill_.Kill();
      ++_CurLv;
      _CurExp -= row->Exp;
      // With 130 experience and a need of 100, the bar fills to 100, the level rises and 30
      // remain. Resetting target to 0 makes the next frame see a difference and fill from 0 to 30
      // against the next level's need.
      target = 0;
      shownExp_ = 0;
    }
    Show(_LevelText, Format("{0}", _CurLv));
    _ExpSlider.SetValue(shownExp_ / need);
    co_await NextFrame();
  }
}

void AddTopBar(UIManager& manager) {
  Node& info = manager._Info;
  Node& badge = Kit::AddPicture(info, "LevelBadge", "ui/level_badge", {}, kLevelBadge).node();
  badge.Place(Anchor::TopLeft, {kEdge, kBarTop + 12}, kLevelBadge);
  Text& level = Kit::AddLabel(badge, "Level", TextStyles::Number.Sized(52), {0, -4}, {100, 70});
  Slider& bar = Kit::AddBar(info, "ExpBar", Tone::Sun, {}, kExpBar);
  bar.node().Place(Anchor::TopLeft, {kEdge + kLevelBadge.x - 12, kBarTop - 42}, kExpBar);
  // Moved to the first place among its siblings, so the level badge draws over the bar's left end,
  // which reaches 12 under it.
  bar.node().SetSiblingIndex(0);
  info.Add<UIOverlayInfo>(level, bar);

  Node& resource = manager._Resource;
  // Pills are placed from the right edge inwards, at 16, 286 and 556: each step is the pill's
  // width of 240 plus the gap of 30.
  float right = kEdge;
  Pill gem = AddPill(resource, "Gem", eItem::Gem, right);
  gem.node.Add<UIOverlayResource>(eItem::Gem, gem.amount, &gem.plus);
  right += kPillSize.x + kPillGap;
  Pill gold = AddPill(resource, "Gold", eItem::Gold, right);
  gold.node.Add<UIOverlayResource>(eItem::Gold, gold.amount, &gold.plus);
  right += kPillSize.x + kPillGap;
  Pill ap = AddPill(resource, "Ap", eItem::Ap, right);
  // Raised to leave room for the refill timer along the pill's lower edge.
  ap.amount.node().position.y = 12;
  Text& timer = Kit::AddLabel(ap.node, "Timer", TextStyles::Number.Sized(28).Colored(Palette::Mist), {}, {}, {});
  timer.node().Place(Anchor::Bottom, {-8, -6}, {140, 34});
  ap.node.Add<UIOverlayResourceAP>(ap.amount, ap.plus, timer);
}

}  // namespace pellido
