/*
 * Builds the timed deal popup and runs one offer from display to grant. The popup holds two
 * ready-made layouts; SetProduct picks one by the kind coded in the product id and fills it from
 * the shop row. Showing a layout starts a per-frame routine that redraws the countdown, stores
 * _Sale and _Purchased, and closes the popup once the offer has ended or sold out. Purchase
 * decides on those stored flags, closes the popup and then hands over to GrantProduct in the base
 * class. The text getters dereference _Data, so a product has to be set and found before they run.
 */
#include "lobby/shop/ui_purchase_deal_panel.h"

#include "foundation/data/data_manager.h"
#include "foundation/save/game_data_manager.h"
#include "foundation/ui/readiness.h"
#include "foundation/ui/ui_manager.h"

namespace pellido {
namespace {

// Positions in the layouts are measured from the window's centre with y pointing up. The top edge
// is at 1180 / 2 = 590, so the purchase button at -590 + 120 sits at -470.
constexpr Vec2 kWindow{940, 1180};
constexpr Vec2 kButton{420, 132};
constexpr double kLastHourSeconds = 3600;

// The kind is the thousands digit of the product id: 304012 / 1000 = 304, and 304 % 10 = 4. The
// cast checks no range, so a switch on the result needs its default branch.
eShopDealType KindOf(int productId) { return static_cast<eShopDealType>(productId / 1000 % 10); }

void CloseDeal() { UIManager::getInstance().ReturnAddedPanel(); }

Node& AddLayout(Node& root, bool isFestive) {
  Node& layout = root.AddChild(isFestive ? "Festive" : "Plain").Fill();
  // The window keeps its touches: only the dim around it closes the offer.
  Kit::AddPlate(layout, "Plate", Kit::Surface::Paper, {}, kWindow).node().Add<Blocker>();
  if (isFestive) {
    Kit::AddRays(layout, {0, 260}, 900, Palette::Sun.WithAlpha(0.35f)).node().SetSiblingIndex(0);
    Kit::AddSparkles(layout, {0, 200}, {800, 500}, 5);
  }
  return layout;
}

}  // namespace

// --- A layout

UIPurchaseDealContent::UIPurchaseDealContent(bool isFestive)
    : _PurchaseButton(Kit::AddButton(AddLayout(node(), isFestive), "Purchase", Tone::Sun, {0, -kWindow.y / 2 + 120},
                                     kButton, "Shop/Claim")),
      _TitleText(*Kit::AddRibbon(*node().Find(isFestive ? "Festive" : "Plain"), "Title",
                                 isFestive ? Tone::Sun : Tone::Coral, {0, kWindow.y / 2 - 20}, kWindow.x + 60)
                      .node()
                      .Get<Text>()),
      _ExplainText(Kit::AddLabel(node(), "Explain", TextStyles::Body.Aligned(isFestive ? Anchor::Centre : Anchor::Left),
                                 isFestive ? Vec2{0, -20} : Vec2{150, 200}, {isFestive ? kWindow.x - 120 : 520, 200})),
      _TimerText(Kit::AddLabel(node(), "Timer", TextStyles::Number.Sized(52), {40, kWindow.y / 2 - 170}, {320, 70})),
      _BuyLimitText(Kit::AddLabel(node(), "BuyLimit", TextStyles::Caption.Aligned(Anchor::Centre),
                                  {0, -kWindow.y / 2 + 220}, {600, 50})),
      _ValuableText(Kit::AddLabel(node(), "ValuableText", TextStyles::Title.Sized(40), {}, {240, 60})),
      _ValuableObject(node().AddChild("Valuable", {kWindow.x / 2 - 130, kWindow.y / 2 - 230}, {250, 100})),
      _ProductParent(node().AddChild("Products", {0, isFestive ? -200.f : -70.f}, {kWindow.x - 100, 150})),
      _DealImage(Kit::AddPicture(node(), "Picture", {}, isFestive ? Vec2{0, 240} : Vec2{-290, 200}, {300, 300})) {
  node().Fill();
  // The plate is created after the timer text, so it takes over the text's place among the
  // siblings to lie behind it.
  Kit::AddPlate(node(), "TimerPlate", Kit::Surface::Night, {0, kWindow.y / 2 - 170}, {420, 84})
      .node()
      .SetSiblingIndex(_TimerText.node().SiblingIndex());
  Kit::AddPicture(node(), "Clock", "icon/clock", {-150, kWindow.y / 2 - 170}, {64, 64});
  Kit::AddPlate(_ValuableObject, "Tag", Kit::Surface::Night, {}, {250, 100}).color = Palette::Coral;
  // _ValuableText is declared before _ValuableObject, so the label is first built under the root
  // and can move into the tag only here. From then on it hides and tilts together with the tag.
  _ValuableText.node().SetParent(_ValuableObject, false);
  _ValuableText.node().position = {};
  _ValuableObject.rotation = -10;
  _ProductParent.Add<Row>(18);
  if (!isFestive) _DealImage.node().scale = {0.8f, 0.8f};
}

void UIPurchaseDealContent::SetProduct(int productId) {
  _ProductId = productId;
  _Data = DataManager::getInstance()._DicShopData.Find(productId);
  // The old reward cells are cleared even when the product is unknown; the other fields then keep
  // their former contents.
  FillRewardCells(_ProductParent, _Data ? _Data->Rewards() : std::vector<Item>{});
  if (!_Data) return;
  _DealImage.sprite = FindSprite(fmt::format("lobby/deal_{}", int(KindOf(productId))));
  _TitleText.node().SetShown(!_Data->LocalKeyTitle.empty());
  _ExplainText.node().SetShown(!_Data->LocalKeyExp.empty());
  _BuyLimitText.node().SetShown(_Data->BuyLimit > 0);
  _ValuableObject.SetShown(!_Data->ValuableKey.empty());
  if (!_Data->LocalKeyTitle.empty()) _TitleText.SetLiteral(GetTitleStr());
  if (!_Data->LocalKeyExp.empty()) _ExplainText.SetLiteral(GetExplainStr());
  if (_Data->BuyLimit > 0) _BuyLimitText.SetLiteral(GetBuyLimitStr());
  if (!_Data->ValuableKey.empty()) _ValuableText.SetLiteral(Tr("Shop/Valuable", _Data->ValuableKey));
  _PurchaseButton.SetListener([this] { Purchase(); });
}

// Deals set off by an event put the timer's parameter into the title. The floor deal adds one, so
// a parameter of 9 reads as 10. Without a timer, or for other kinds, the fixed argument from the
// shop row is used.
std::string UIPurchaseDealContent::GetTitleStr() const {
  const ShopTimerData* timer = GameDataManager::getInstance()._ShopTimers.Find(_ProductId);
  switch (KindOf(_ProductId)) {
    case eShopDealType::DefeatDeal:
    case eShopDealType::LevelUpDeal:
      if (timer) return Tr(_Data->LocalKeyTitle, timer->Parameter);
      break;
    case eShopDealType::ClearFloorDeal:
      if (timer) return Tr(_Data->LocalKeyTitle, timer->Parameter + 1);
      break;
    default: break;
  }
  return Tr(_Data->LocalKeyTitle, _Data->LocalKeyTitle_0);
}

std::string UIPurchaseDealContent::GetExplainStr() const {
  return Tr(_Data->LocalKeyExp, _Data->LocalKeyExp_0, _Data->LocalKeyExp_1, _Data->LocalKeyExp_2);
}

std::string UIPurchaseDealContent::GetBuyLimitStr() const { return Tr("Shop/Buylimit_00", _Data->BuyLimit); }

// Stricter than the base check: the product needs a timer that is still on sale as well as a shop
// row that is on sale. A product without a timer is therefore not for sale here.
bool UIPurchaseDealContent::IsSale() const {
  const ShopTimerData* timer = GameDataManager::getInstance()._ShopTimers.Find(_ProductId);
  return timer && timer->IsSale() && UIPurchased::IsSale(_ProductId);
}

Routine UIPurchaseDealContent::UpdateRoutine() {
  co_await Until(Readiness::IsLoaded);
  while (true) {
    if (const ShopTimerData* timer = GameDataManager::getInstance()._ShopTimers.Find(_ProductId)) {
      // Exactly 3600 seconds left still shows white; 3599 switches to the last-hour colour.
      _TimerText.color = timer->RemainTime().TotalSeconds() >= kLastHourSeconds ? kWhite : kLastHourColor;
      _TimerText.SetLiteral(timer->GetTimerStr());
    }
    _Sale = IsSale();
    _Purchased = IsPurchased();
    co_await NextFrame();
    // Only once it has faded in: a popup that closes while it opens stays on the screen.
    const UIManager& ui = UIManager::getInstance();
    const UIPanel* popup = ui.GetUIPanel<UIPanel>(ePanelId::PurchaseDeal);
    const bool isSettled = popup && popup->_IsActive && !popup->_IsSequence;
    // CloseDeal names no panel, so it is called only while this popup is the current one; a panel
    // opened over it is left alone. Returning ends the routine, and the next OnShown starts a new
    // one.
    if (ui._NowPanelId == ePanelId::PurchaseDeal && isSettled && (!_Sale || _Purchased)) {
      CloseDeal();
      co_return;
    }
  }
}

void UIPurchaseDealContent::Purchase() {
  if (IsRewardShowing()) return;
  if (!_Sale) {
    CloseDeal();
    return Log::Info("Purchase 실패 : {} Not Sale.", _ProductId);
  }
  if (_Purchased) {
    CloseDeal();
    return Log::Info("Purchase 실패 : Exceeded {} Buy limit.", _ProductId);
  }
  // The popup closes before the grant because GrantProduct opens the reward panel, and a later
  // CloseDeal would run with that panel already open. GrantProduct checks the shop row again but
  // not the timer, which is covered by _Sale above.
  OnPurchaseStart.Emit();
  CloseDeal();
  GrantProduct();
}

// --- The popup

UIPurchaseDealPanel::UIPurchaseDealPanel()
    : UIPanel(ePanelId::PurchaseDeal),
      _DealContents{&node().AddChild("Layout0").Add<UIPurchaseDealContent>(true),
                    &node().AddChild("Layout1").Add<UIPurchaseDealContent>(false)},
      _Panpare(_DealContents[0]->node().AddChild("Panpare").Fill()) {
  // The dim is added after both layouts, so it is moved to the bottom to lie behind them.
  Kit::AddDim(node()).node().SetSiblingIndex(0);
  for (UIPurchaseDealContent* content : _DealContents) content->node().Place(Anchor::Centre, {}, kWindow);
  Kit::AddConfetti(_Panpare, {0, kWindow.y / 2});
  // High enough that the window's own title reads whole under it.
  Kit::AddRibbon(_Panpare, "Banner", Tone::Violet, {0, kWindow.y / 2 + 130}, 620, "Shop/Deal_Congrats");
  _Panpare.Hide();
}

void UIPurchaseDealPanel::Initialize() {
  node().Find("Dim")->Get<UIButton>()->SetListener(CloseDeal);
  for (UIPurchaseDealContent* content : _DealContents) {
    UIButton& close = Kit::AddIconButton(content->node(), "Close", Tone::Coral, "icon/close",
                                         {kWindow.x / 2 - 40, kWindow.y / 2 + 20});
    close.SetListener(CloseDeal);
  }
}

// Both layouts are hidden first, so an unknown product or a kind with no layout leaves neither on
// show. The chosen one is shown before it is filled.
void UIPurchaseDealPanel::SetProduct(int productId) {
  _ProductId = productId;
  for (UIPurchaseDealContent* content : _DealContents) content->node().Hide();
  if (!DataManager::getInstance()._DicShopData.Find(productId)) return Log::Error("Product {} Not Found!", productId);
  switch (KindOf(productId)) {
    case eShopDealType::LevelUpDeal:
    case eShopDealType::ClearFloorDeal:
      _DealContents[0]->node().Show();
      _DealContents[0]->SetProduct(productId);
      // Floor deals share this layout, so the fanfare is set both ways on each use; otherwise it
      // would linger from an earlier level-up deal.
      _Panpare.SetShown(KindOf(productId) == eShopDealType::LevelUpDeal);
      break;
    case eShopDealType::DefeatDeal:
    case eShopDealType::GetEquipDeal:
      _DealContents[1]->node().Show();
      _DealContents[1]->SetProduct(productId);
      break;
    default: break;
  }
}

}  // namespace pellido
