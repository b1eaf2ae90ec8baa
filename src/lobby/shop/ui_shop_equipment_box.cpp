/*
 * Runs the shop's two equipment boxes and the popup that lists their rates. A draw starts from a
 * ticket or gem confirmation or from a watched advert, and all of these end in Draw, which credits
 * the pieces, counts missions, saves, opens the reveal and refreshes the prices. The special box
 * also keeps a pity counter in the save data, which CreditDraw moves and IsPityDraw reads. While a
 * cell is shown, the CoolTime routine swaps the advert button for a countdown, using the same time
 * test that StartAdvert applies to a tap.
 */
#include "lobby/shop/ui_shop_equipment_box.h"

#include "backend/save_load_helper.h"
#include "backend/sdk_manager.h"
#include "battle/field/object_manager.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/utilities.h"
#include "foundation/save/daily_time_manager.h"
#include "foundation/save/game_data_manager.h"
#include "foundation/ui/alert_manager.h"
#include "foundation/ui/ui_alert.h"
#include "foundation/ui/ui_manager.h"
#include "lobby/home/ui_ads_icon.h"
#include "lobby/shop/ui_equipment_box_effect_panel.h"
#include "lobby/shop/ui_purchased.h"
#include "story/tutorial_manager.h"

namespace pellido {
namespace {

constexpr int kTopGrade = 3;  // a piece above this resets the pity counter
// CreditDraw takes one off per piece from here, so nine special pieces in a row without a high
// grade bring the counter from 10 to 1, and the tenth single draw is a pity draw.
constexpr int kPityReset = 10;
constexpr int kPityDraw = 2;  // a single draw is a pity draw below this count
constexpr Vec2 kDrawButton{420, 124};
constexpr Vec2 kBoxFigureAt{0, 150};
constexpr float kBoxFigureScale = 1.1f;
constexpr Vec2 kRateWindow{920, 1120};
constexpr Vec2 kRateRow{800, 110};

// Null when the table has no such serial. Callers then fall back to a price of 0, skip the advert
// or leave the rate popup closed.
const ShopEquipmentBoxData* BoxOf(int serial) {
  return DataManager::getInstance()._DicShopEquipmentBoxData.Find(serial);
}

std::string TwoDigits(int64_t value) { return fmt::format("{:02}", value); }

// A draw button: its caption on the left and its price on the right.
ThemedButton& AddDrawButton(Node& parent, std::string name, Tone tone, float y, std::string_view term) {
  ThemedButton& button = Kit::AddButton(parent, std::move(name), tone, {0, y}, kDrawButton, term);
  // The right inset of 210 is half the button, which keeps the caption out of the price's half.
  button.label.node().Fill({24, 10, kDrawButton.x / 2, 10});
  button.label.style.size = 42;
  return button;
}

Price& AddDrawPrice(ThemedButton& button) {
  // Both box constructors look this child up by the name "Price" to reach its amount text, so the
  // name here and there must stay the same. The price sits 105 right of the centre and is 190
  // wide, within the right half.
  Price& price = Kit::AddPrice(button.face(), "Price", {kDrawButton.x / 4, 0}, 60);
  price.node().size.x = kDrawButton.x / 2 - 20;
  return price;
}

}  // namespace

// --- One box

UIShopEquipmentBoxCell::UIShopEquipmentBoxCell(int serial, eItem ticket)
    : _AdsButton(AddDrawButton(node(), "Ads", Tone::Sky, -140, "Shop/Draw_Ads")),
      _OneTimeButton(AddDrawButton(node(), "OneTime", Tone::Mint, -280, "Shop/Draw_One")),
      _OneTimeCostIconImage(AddDrawPrice(_OneTimeButton).icon),
      _OneTimeCostText(_OneTimeButton.face().Find("Price")->Get<Price>()->amount),
      _AdsCoolTimeButton(_AdsButton.node()),
      _AdsCoolTimeObject(node().AddChild("AdsCoolTime", {0, -140}, kDrawButton)),
      _AdsCoolTimeText(Kit::AddLabel(_AdsCoolTimeObject, "Text", TextStyles::Number.Sized(48), {40, 0}, {300, 70})),
      _RateButton(Kit::AddTapArea(node(), "Rate", {kSize.x / 2 - 64, kSize.y / 2 - 150}, {110, 110})),
      serial_(serial),
      ticket_(ticket) {
  node().size = kSize;
  const bool special = serial == 2;
  // The buttons and the countdown already exist from the initializer list. The plate, title and
  // rays are therefore moved to indices 0, 1 and 2 to lie behind them.
  Node& plate = Kit::AddPlate(node(), "Plate", Kit::Surface::Card, {}, kSize).node();
  plate.Fill();
  plate.SetSiblingIndex(0);
  plate.Get<Image>()->color = special ? Color::Hex(0xEDE3FF) : Color::Hex(0xE3F4FF);
  Text& titleText = Kit::AddRibbon(node(), "Title", special ? Tone::Violet : Tone::Sky, {0, kSize.y / 2 - 40},
                                   kSize.x + 20, special ? "Shop/SpecialBox" : "Shop/BasicBox");
  titleText.style.size = 44;  // the longer names of some languages still fit
  titleText.node().parent()->SetSiblingIndex(1);
  Kit::AddRays(node(), kBoxFigureAt, 420, (special ? Palette::Violet : Palette::Sky).WithAlpha(0.3f))
      .node()
      .SetSiblingIndex(2);
  Skeleton& figure = node().AddChild("Box", kBoxFigureAt + Vec2{0, -110}).Add<Skeleton>("shop_box", kBoxFigureScale);
  figure.SetSkin(special ? "special" : "basic");
  figure.node().Add<Motion>(Motion::Bob(figure.node().position, 10, 2.4f));
  // Behind the countdown, which was made first.
  Kit::AddPlate(_AdsCoolTimeObject, "Plate", Kit::Surface::Night, {}, kDrawButton).node().SetSiblingIndex(0);
  Kit::AddPicture(_AdsCoolTimeObject, "Clock", "icon/clock", {-140, 0}, {72, 72});
  AddAdsMark(_AdsButton.face(), {kDrawButton.x / 4, 0}, {80, 80});
  Kit::AddPlate(_RateButton.face(), "Plate", Kit::Surface::Night, {}, {100, 100});
  Kit::AddPicture(_RateButton.face(), "Icon", "icon/info", {}, {70, 70});
  // The dot hangs on the advert button's face, so it disappears with the button during the
  // countdown.
  Node& dotHolder = _AdsButton.face().AddChild("Alert").Fill();
  _Alert = &dotHolder.Add<UIAlert>(special ? eAlert::Shop_EquipBoxSpecialAds : eAlert::Shop_EquipBoxBasicAds,
                                   Kit::AddDot(dotHolder));
  // The countdown takes up the same place as the advert button, and only one of the two is meant
  // to show. CoolTime decides which on its first pass.
  _AdsCoolTimeObject.Hide();
}

void UIShopEquipmentBoxCell::Initialize() {
  // Sets up the advert button only. The derived cells call this first and then add their prices.
  _AdsButton.SetListener([this] { StartAdvert(); });
}

void UIShopEquipmentBoxCell::SetOnePrice(int gemPrice) {
  onePrice_ = gemPrice;
  // Tickets are counted at the tap, so the offer matches what the player holds then. One ticket is
  // enough to be asked for a ticket instead of gems, the same rule Refresh uses for the label.
  _OneTimeButton.SetListener([this] {
    if (!IsDrawAble()) return;
    const bool byTicket = GameDataManager::getInstance().GetElement(ticket_) >= 1;
    // Nothing is drawn until the confirmation calls back. The pity test sits inside the callback,
    // so it reads the counter at the moment of the draw.
    UIManager::getInstance().OpenCostConfirm(byTicket ? ticket_ : eItem::Gem, byTicket ? 1 : onePrice_,
                                             UIManager::eCostConfirmType::Skip,
                                             IfAlive(*this, [this] { Draw(false, 1, IsSpecial() && IsPityDraw()); }));
  });
}

// Blocks a new draw while the reward list or the reveal of an earlier draw is open. The advert,
// single and ten-draw buttons all ask this first.
bool UIShopEquipmentBoxCell::IsDrawAble() {
  const UIManager& ui = UIManager::getInstance();
  return !UIPurchased::IsRewardShowing() && !ui.IsContainsPanelId(ePanelId::EquipmentBoxEffect);
}

void UIShopEquipmentBoxCell::StartAdvert() {
  if (isAdvertShowing_ || !IsDrawAble()) return;
  const ShopEquipmentBoxData* box = BoxOf(serial_);
  if (!box) return;
  const double elapsed =
      (ServerNow() - GameDataManager::getInstance().GetShopEquipmentBoxAdsTime(serial_)).TotalSeconds();
  // The cool time is in hours: a value of 2 blocks the advert up to and including 7200 seconds.
  // CoolTime also needs strictly more than the limit, so button and tap agree.
  if (elapsed <= double(box->RaffleAdCoolTime) * 3600) return;
  // Set before the call, so that an ended callback arriving at once can still clear it. Until it
  // is cleared, further taps are ignored.
  isAdvertShowing_ = true;
  ShowShopVideo(IfAlive(*this, [this] { OnAdvertWatched(); }), nullptr,
                IfAlive(*this, [this] { isAdvertShowing_ = false; }));
}

bool UIShopEquipmentBoxCell::IsPityDraw() {
  // The count of 1 left by nine plain draws passes this test, and so do lower values, so the pity
  // state lasts until a piece of high grade resets the counter.
  return GameDataManager::getInstance()._ShopEtcData.SpecialEquipmentBoxDrawCount < kPityDraw;
}

std::vector<Item> UIShopEquipmentBoxCell::CreditDraw(int count, bool isPity) {
  std::optional<std::vector<Item>> items = DataManager::getInstance().GetRateEquipmentItemData(serial_, count, isPity);
  // A failed lookup becomes an empty list, which Draw takes as no draw at all.
  if (!items) return {};
  GameDataManager& save = GameDataManager::getInstance();
  // A reference into the save data, so each step below changes the stored counter directly.
  int& counter = save._ShopEtcData.SpecialEquipmentBoxDrawCount;
  for (const Item& item : *items) {
    if (IsSpecial()) --counter;
    save.AddItem(item, eGAEventId::ShopEquipmentBox);
    // The reset follows the decrement, so a high piece leaves exactly 10. In a ten-draw starting
    // at 4 where only the sixth piece is grade 4, the counter falls to -2, jumps to 10, and the
    // last four pieces bring it to 6.
    if (IsSpecial() && item.Grade > kTopGrade) counter = kPityReset;
  }
  return *items;
}

// Takes no payment itself: the cost confirmation or the advert comes before it. Returns false when
// nothing was credited, and then no mission, save, reveal or event follows.
bool UIShopEquipmentBoxCell::Draw(bool isAds, int count, bool isPity) {
  const std::vector<Item> items = CreditDraw(count, isPity);
  if (items.empty()) return false;
  GameDataManager& save = GameDataManager::getInstance();
  save.AddMissionValue(eDailyMission::BuyEquipmentBox, count);
  save.AddMissionValue(eEventMission::BuyEquipmentBox, count);
  if (IsSpecial()) save.AddMissionValue(eAchievement::ButLoyalEuipmentBox, count);
  // Comes after the pieces, the counter and the missions so that one save holds them all, and
  // before the reveal, which only displays pieces already credited.
  Quenda::Backend::SaveLoadHelper::Save(true, !IsSpecial());
  if (auto* reveal = UIManager::getInstance().GetUIPanel<UIEquipmentBoxEffectPanel>(ePanelId::EquipmentBoxEffect))
    reveal->OpenPanel(serial_, items);
  PurchaseGA(isAds, count);
  Refresh();
  return true;
}

void UIShopEquipmentBoxCell::PurchaseGA(bool isAds, int count) {
  const char* box = IsSpecial() ? "Special" : "Basic";
  // An advert draw is reported without its count: Shop:EquipmentBox:Basic:Ads, against
  // Shop:EquipmentBox:Special:10 for a paid draw of ten.
  SendShopEvent(isAds ? fmt::format("Shop:EquipmentBox:{}:Ads", box)
                      : fmt::format("Shop:EquipmentBox:{}:{}", box, count));
}

void UIShopEquipmentBoxCell::Refresh() {
  const int tickets = GameDataManager::getInstance().GetElement(ticket_);
  const bool byTicket = tickets >= 1;
  _OneTimeCostIconImage.sprite = ObjectManager::GetItemIcon(byTicket ? ticket_ : eItem::Gem);
  // Three tickets read as "3/1", held against needed. Without a ticket the plain gem price is
  // shown.
  _OneTimeCostText.SetLiteral(byTicket ? fmt::format("{}/{}", tickets, 1) : std::to_string(onePrice_));
}

void UIShopEquipmentBoxCell::RefreshAddElement(eItem item) {
  // Gem changes are ignored because the gem label shows a price, not a balance. Refresh is
  // virtual, so a ticket change also updates the special box's ten-draw label.
  if (item == ticket_) Refresh();
}

void UIShopEquipmentBoxCell::RefreshAlert() {
  if (AlertManager* alerts = AlertManager::FindInstance())
    alerts->RefreshListener(IsSpecial() ? eAlert::Shop_EquipBoxSpecialAds : eAlert::Shop_EquipBoxBasicAds);
}

void UIShopEquipmentBoxCell::OnShown() {
  // Paired with the disconnect in OnHidden. Changes missed while hidden are made up for by the
  // Refresh that follows.
  GameDataManager::getInstance().OnAddElementListener.Connect(*this, [this](eItem item) { RefreshAddElement(item); });
  Refresh();
  RefreshAlert();
  Start(CoolTime());
}

void UIShopEquipmentBoxCell::OnHidden() { GameDataManager::getInstance().OnAddElementListener.Disconnect(*this); }

Routine UIShopEquipmentBoxCell::CoolTime() {
  // The table row is read once per run, while the clock and the last advert time are read every
  // frame. A new advert time therefore brings up the countdown without any call from the draw
  // code.
  const ShopEquipmentBoxData* box = BoxOf(serial_);
  const int64_t coolSeconds = box ? int64_t(box->RaffleAdCoolTime) * 3600 : 0;
  while (true) {
    const double elapsed =
        (ServerNow() - GameDataManager::getInstance().GetShopEquipmentBoxAdsTime(serial_)).TotalSeconds();
    if (elapsed > double(coolSeconds)) {
      _AdsCoolTimeButton.Show();
      _AdsCoolTimeObject.Hide();
      // Asks for the alert again on each frame until it is on, and then stops asking.
      if (_Alert && !_Alert->_IsActive()) RefreshAlert();
    } else {
      // Elapsed time is cut to whole seconds: with a limit of 7200 and 3725.4 elapsed, 3475 remain
      // and the text is 00:57:55. At exactly 7200 it still reads 00:00:00, since the branch above
      // needs more than the limit.
      const int64_t remaining = coolSeconds - static_cast<int64_t>(elapsed);
      _AdsCoolTimeText.SetLiteral(fmt::format("{}:{}:{}", TwoDigits(remaining / 3600), TwoDigits(remaining % 3600 / 60),
                                              TwoDigits(remaining % 60)));
      _AdsCoolTimeButton.Hide();
      _AdsCoolTimeObject.Show();
    }
    co_await NextFrame();
  }
}

// --- The basic box

UIShopEquipmentBoxBasicCell::UIShopEquipmentBoxBasicCell() : UIShopEquipmentBoxCell(1, eItem::NormalEquipmentTicket) {
  // Without a ten-draw the buttons sit lower.
  _AdsButton.node().position.y = _AdsCoolTimeObject.position.y = -200;
  _OneTimeButton.node().position.y = -340;
  Kit::AddLabel(node(), "Exp", TextStyles::Caption.Sized(34).Aligned(Anchor::Centre), {0, -60}, {460, 90},
                "Shop/BasicBox_Exp");
}

void UIShopEquipmentBoxBasicCell::Initialize() {
  UIShopEquipmentBoxCell::Initialize();
  const ShopEquipmentBoxData* box = BoxOf(Serial());
  // A missing row gives a price of 0 and the button is still wired.
  SetOnePrice(box ? box->RafflePriceOne : 0);
}

// The pity argument is dropped: the basic box always draws without pity, and CreditDraw leaves the
// counter alone for it.
void UIShopEquipmentBoxBasicCell::StartSpecialEquipmentBox(bool isAds, int count, bool) { Draw(isAds, count, false); }

void UIShopEquipmentBoxBasicCell::OnAdvertWatched() {
  StartSpecialEquipmentBox(true, 1, false);
  // Restarts the cool time from the server's clock, the same clock that StartAdvert and CoolTime
  // measure against.
  GameDataManager::getInstance().SetShopEquipmentBoxAdsTime(Serial(), ServerNow());
  RefreshAlert();
}

// --- The special box

UIShopEquipmentBoxSpecialCell::UIShopEquipmentBoxSpecialCell()
    : UIShopEquipmentBoxCell(2, eItem::SpecialEquipmentTicket),
      _TenTimeButton(AddDrawButton(node(), "TenTime", Tone::Violet, -410, "Shop/Draw_Ten")),
      _TenTimeCostIconImage(AddDrawPrice(_TenTimeButton).icon),
      _TenTimeCostText(_TenTimeButton.face().Find("Price")->Get<Price>()->amount),
      _OneTimeExpText(Kit::AddLabel(
          node(), "Pity", TextStyles::Caption.Sized(36).Aligned(Anchor::Centre).Colored(Palette::Violet).Bold(),
          {0, -40}, {460, 90})) {}

void UIShopEquipmentBoxSpecialCell::Initialize() {
  UIShopEquipmentBoxCell::Initialize();
  // The advert draw waits out a tutorial, which holds the screen.
  _AdsButton.SetListener([this] {
    // Checked at the tap, so the advert works again as soon as the tutorial ends. Having no
    // tutorial manager counts as no tutorial.
    const TutorialManager* tutorial = TutorialManager::FindInstance();
    if (tutorial && tutorial->_IsTutorial) return;
    StartAdvert();
  });
  const ShopEquipmentBoxData* box = BoxOf(Serial());
  SetOnePrice(box ? box->RafflePriceOne : 0);
  tenPrice_ = box ? box->RafflePriceTen : 0;
  _TenTimeButton.SetListener([this] {
    if (!IsDrawAble()) return;
    // Tickets pay only for a full ten-draw. With fewer than kTen, the whole price is asked in gems
    // and the two are not mixed.
    const bool byTicket = GameDataManager::getInstance().GetElement(Ticket()) >= kTen;
    UIManager::getInstance().OpenCostConfirm(byTicket ? Ticket() : eItem::Gem, byTicket ? kTen : tenPrice_,
                                             UIManager::eCostConfirmType::Skip,
                                             IfAlive(*this, [this] { StartSpecialEquipmentBox(false, kTen, true); }));
  });
}

void UIShopEquipmentBoxSpecialCell::StartSpecialEquipmentBox(bool isAds, int count, bool isPity) {
  Draw(isAds, count, isPity);
}

void UIShopEquipmentBoxSpecialCell::OnAdvertWatched() {
  // The pity test is evaluated before the draw moves the counter. Advert draws count down to pity
  // like single paid ones, while the ten-draw passes true whatever the counter says.
  StartSpecialEquipmentBox(true, 1, IsPityDraw());
  GameDataManager::getInstance().SetShopEquipmentBoxAdsTime(Serial(), ServerNow());
  RefreshAlert();
}

void UIShopEquipmentBoxSpecialCell::Refresh() {
  UIShopEquipmentBoxCell::Refresh();
  _OneTimeExpText.SetTerm("Shop/Draw_One_Get",
                          GameDataManager::getInstance()._ShopEtcData.SpecialEquipmentBoxDrawCount);
  const int tickets = GameDataManager::getInstance().GetElement(Ticket());
  // Must match the test in the ten-draw listener, or the label would show one currency and the
  // confirmation ask for another.
  const bool byTicket = tickets >= kTen;
  _TenTimeCostIconImage.sprite = ObjectManager::GetItemIcon(byTicket ? Ticket() : eItem::Gem);
  _TenTimeCostText.SetLiteral(byTicket ? fmt::format("{}/{}", tickets, kTen) : std::to_string(tenPrice_));
}

// --- The rate popup

UIShopEquipmentBoxRateCell::UIShopEquipmentBoxRateCell()
    : _SpecialObject(node().AddChild("Special")),
      _ExplainText(Kit::AddLabel(node(), "Explain", TextStyles::Body.Aligned(Anchor::Left), {-20, 0}, {480, 80})),
      _PercentageText(Kit::AddLabel(node(), "Percentage", TextStyles::Heading.Aligned(Anchor::Right),
                                    {kRateRow.x / 2 - 110, 0}, {200, 80})),
      gradeMark_(Kit::AddItemFrame(node(), "Grade", {-kRateRow.x / 2 + 60, 0}, {80, 80})) {
  node().size = kRateRow;
  Kit::AddPlate(node(), "Plate", Kit::Surface::Card, {}, kRateRow).node().SetSiblingIndex(0);
  Kit::AddPicture(_SpecialObject, "Star", "icon/star", {-kRateRow.x / 2 + 60, 0}, {56, 56});
  // The star and the grade frame share one spot, and the star's node was made first. Moving it to
  // the front keeps the frame from covering it.
  _SpecialObject.MoveToFront();
}

void UIShopEquipmentBoxRateCell::SetCell(bool isSpecial, int grade, float percentage) {
  // Grade 4 can be listed twice, once as special and once as normal. The star and the wording tell
  // the two rows apart.
  _SpecialObject.SetShown(isSpecial);
  gradeMark_.color = ObjectManager::GetEquipmentGradeColor(grade);
  _ExplainText.SetTerm(isSpecial ? "Shop/EquipmentRate_Special" : "Shop/EquipmentRate", grade);
  _PercentageText.SetLiteral(FormatRate(percentage));
}

UIEquipmentBoxRatePanel::UIEquipmentBoxRatePanel()
    : UIPanel(ePanelId::EquipmentBoxRate),
      window_(Kit::AddWindow(node(), kRateWindow, "Shop/Rate_Title", Tone::Violet)),
      _ExplainContent(window_.body.AddChild("Explain", {0, kRateWindow.y / 2 - 240}, {kRateWindow.x - 120, 160})),
      _CellParent(window_.body.AddChild("Rows", {0, -80}, {kRateRow.x, 700})) {
  Kit::AddPlate(_ExplainContent, "Plate", Kit::Surface::Well, {}, _ExplainContent.size);
  Kit::AddLabel(_ExplainContent, "Text", TextStyles::Caption.Aligned(Anchor::Centre), {},
                _ExplainContent.size - Vec2{40, 20}, "Shop/Rate_Special_Exp");
  // With the pivot at the top, the rows hang down from y = 210, so a short list starts at the same
  // height as a full one. The explanation box ends at 240, just above.
  _CellParent.pivot = Anchor::Top;
  _CellParent.position.y = kRateWindow.y / 2 - 350;
  _CellParent.Add<Column>(16);
}

void UIEquipmentBoxRatePanel::Initialize() {
  window_.close.SetListener([] { UIManager::getInstance().ReturnAddedPanel(); });
  window_.dim.SetListener([] { UIManager::getInstance().ReturnAddedPanel(); });
}

// The pity weights are a promise, not a chance, so they are not listed.
void UIEquipmentBoxRatePanel::OpenPanel(int serial) {
  const ShopEquipmentBoxData* box = BoxOf(serial);
  // Leaves before the panel is added, so an unknown serial does not open an empty popup.
  if (!box) return;
  Utilities::ClearChildObject(_CellParent, 0);
  UIManager::getInstance().AddPanel(ePanelId::EquipmentBoxRate);
  const std::array<std::tuple<bool, int, float>, 5> rows{{{true, 4, box->Special_4},
                                                          {false, 4, box->Normal_4},
                                                          {false, 3, box->Normal_3},
                                                          {false, 2, box->Normal_2},
                                                          {false, 1, box->Normal_1}}};
  for (const auto& [special, grade, weight] : rows) {
    // A grade with no weight gets no row, and the rest keep their order from the highest grade
    // down.
    if (weight > 0) AddCell(special, grade, weight);
  }
  _ExplainContent.SetShown(serial == 2);
}

void UIEquipmentBoxRatePanel::AddCell(bool isSpecial, int grade, float percentage) {
  Spawn<UIShopEquipmentBoxRateCell>(_CellParent, "RateCell").SetCell(isSpecial, grade, percentage);
}

std::string FormatRate(float percentage) {
  const int64_t tenths = static_cast<int64_t>(std::llround(double(percentage) * 10));
  std::string whole = std::to_string(tenths / 10);
  // Commas go in from the right, so the positions still to come do not shift: 1234567 turns into
  // 1234,567 and then 1,234,567.
  for (int at = int(whole.size()) - 3; at > 0; at -= 3) whole.insert(size_t(at), ",");
  return fmt::format("{}.{}%", whole, tenths % 10);
}

}  // namespace pellido
