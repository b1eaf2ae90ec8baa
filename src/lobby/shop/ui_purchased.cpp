/*
 * Holds the purchase logic shared by shop goods and builds their cards. Goods paid with currency
 * go through a confirm popup that calls PurchaseComplete back; goods granted directly go through
 * GrantProduct, which counts the purchase, opens the reward panel, saves and then calls
 * PurchaseComplete. Initialize binds a cell to a product, CheckPurchased works out whether it is
 * shown or sold out, and Terminate unbinds it. Sale state comes from the shop row, while the buy
 * counts live in the save's _ShopItems, which the cells share.
 */
#include "lobby/shop/ui_purchased.h"

#include <algorithm>

#include "backend/save_load_helper.h"
#include "backend/sdk_manager.h"
#include "battle/field/object_manager.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/utilities.h"
#include "foundation/save/daily_time_manager.h"
#include "foundation/save/game_data_manager.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/ui/ui_manager.h"

namespace pellido {
namespace {

constexpr Vec2 kRewardCellSize{136, 136};
constexpr Vec2 kPackageRewardSize{100, 100};
constexpr float kRewardGap = 14;
constexpr float kSkinFigureScale = 1.05f;
// The bundles' pictures keep their drawn size, but never reach the title above them or the button and its
// buy limit below.
constexpr Vec2 kGoldPictureBox{250, 180};
constexpr Vec2 kGemPictureBox{250, 148};

// Shrinks a picture to fit the box but does not enlarge it, thanks to the 1 in the minimum. A 500
// x 200 sprite in a 250 x 180 box gives min(1, 0.5, 0.9) = 0.5, so 250 x 100. The native size is
// restored first because the node may still hold the scaled size of an earlier sprite. A size of
// zero is left alone, as it would be a divisor.
void SetPictureWithin(Image& picture, const Sprite* sprite, Vec2 box) {
  picture.sprite = sprite;
  if (!sprite) return;
  picture.SetNativeSize();
  const Vec2 native = picture.node().size;
  if (native.x <= 0 || native.y <= 0) return;
  picture.node().size = native * std::min({1.f, box.x / native.x, box.y / native.y});
}
const TextStyle kCardTitle = TextStyles::Heading.Sized(42).Aligned(Anchor::Centre);
const TextStyle kCardBody = TextStyles::Caption.Sized(34).Aligned(Anchor::Left);
const TextStyle kLimit = TextStyles::Caption.Sized(34).Aligned(Anchor::Centre);
constexpr TextStyle kTag{.size = 34, .bold = true, .outline = 0.14f, .outlineColor = Palette::Ink};

const ShopData* RowOf(int product) { return DataManager::getInstance()._DicShopData.Find(product); }

std::string NowText() { return DailyTimeManager::ToSavedText(ServerNow()); }

Node& AddRewardRow(Node& parent, std::string name, Vec2 position, float width) {
  Node& row = parent.AddChild(std::move(name), position, {width, kRewardCellSize.y});
  row.Add<Row>(kRewardGap);
  return row;
}

// The cell type and the valueable pointer must agree: UIShopRewardCell needs a non-null pointer,
// because it is dereferenced, while UIRewardCell is spawned with null. The compile-time test keeps
// that dereference out of the plain version.
template <class Cell>
void SpawnRewards(Node& parent, const std::vector<Item>& rewards, const std::string* valueable) {
  for (const Item& reward : rewards) {
    Cell& cell = Spawn<Cell>(parent, valueable ? "ShopRewardCell" : "RewardCell");
    cell.node().size = kRewardCellSize;
    // Set before the cell is filled, since SetSkinFigure reads _Valueable to pick the grade icon.
    if constexpr (std::is_same_v<Cell, UIShopRewardCell>) cell.SetValueable(*valueable);
    cell.SetCell(reward, UIRewardCell::eRewardType::None, nullptr);
  }
}

void FillRewards(Node& parent, const std::vector<Item>& rewards) {
  Utilities::ClearChildObject(parent, 0);
  SpawnRewards<UIRewardCell>(parent, rewards, nullptr);
}

// The first keep children survive the clearing. The skin box passes 1 to hold on to its caption,
// the event pack passes 0.
void FillPackRewards(Node& parent, const std::vector<Item>& rewards, const std::string& valueable, int keep) {
  Utilities::ClearChildObject(parent, keep);
  SpawnRewards<UIShopRewardCell>(parent, rewards, &valueable);
}

}  // namespace

// --- The base

bool UIPurchased::IsSale(int product) {
  // An unknown product counts as not on sale, and in the check below as not purchased. A false
  // from IsPurchased therefore does not prove that the product can be bought.
  const ShopData* row = RowOf(product);
  return row && row->IsSale();
}

bool UIPurchased::IsPurchased(int product) {
  const ShopData* row = RowOf(product);
  return row && row->IsPurchased();
}

// The reward panel counts as showing even when another panel is the current one. The purchase
// methods return early on this, so a second tap cannot buy again while the last rewards are still
// open.
bool UIPurchased::IsRewardShowing() {
  const UIManager& ui = UIManager::getInstance();
  return ui._NowPanelId == ePanelId::Reward || ui.IsContainsPanelId(ePanelId::Reward);
}

// Terminate sets the id to 0 but keeps _Data, so both are tested: a cell that is unbound or has no
// row yet does nothing when shown.
void UIPurchased::OnShown() {
  if (_ProductId == 0 || !_Data) return;
  Refresh();
  CheckPurchased();
}

// The row is checked afresh here, whatever the caller has tested, because listeners of
// OnPurchaseStart may have run in between. The count is recorded before PurchaseComplete, whose
// CheckPurchased has to see the new total, and the save follows both the count and the reward
// call.
void UIPurchased::GrantProduct() {
  UIManager& ui = UIManager::getInstance();
  const ShopData* row = RowOf(_ProductId);
  if (!row || !row->IsSale() || row->IsPurchased()) return ui.ShowErrorMessage(Tr("System/Fail_Exp_00"));
  GameDataManager& save = GameDataManager::getInstance();
  // A first purchase has no record yet, so one is created with a count of 1; later ones add to it
  // and refresh the time.
  if (ShopItemData* record = save._ShopItems.Find(_ProductId)) {
    record->AddBuyCount(1, NowText());
  } else {
    save._ShopItems.Add(_ProductId, ShopItemData(_ProductId, 1, NowText()));
  }
  ui.ProductGiveOpenRewardPanel(row->Rewards(), eGAEventId::ShopPurchase, true, "");
  Quenda::Backend::SaveLoadHelper::Save(true, false);
  PurchaseComplete();
}

// Reached from GrantProduct and from the confirm popup of goods paid with currency. It hands out
// nothing itself. The cell updates its state before the event goes out, so listeners find the new
// sold-out state.
void UIPurchased::PurchaseComplete() {
  PurchaseGA();
  CheckPurchased();
  OnPurchaseComplete.Emit();
  if (SoundManager* sounds = SoundManager::FindInstance()) sounds->Play("se_sold");
}

// The two id ranges do not overlap, and ids outside both stay "Package". Product 200003 is sent as
// "Shop:Gold:200003", product 300012 as "Shop:Package:300012".
void UIPurchased::PurchaseGA() {
  const char* family = "Package";
  if (_ProductId >= 100000 && _ProductId <= 199999) family = "Gem";
  if (_ProductId >= 200000 && _ProductId <= 299999) family = "Gold";
  SendShopEvent(fmt::format("Shop:{}:{}", family, _ProductId));
}

// --- The card

ShopCardView AddShopCard(Node& root, Vec2 size, Vec2 titleAt, Vec2 buttonAt, Vec2 buttonSize) {
  // Builds the parts common to the cards and returns references to them, which the root's children
  // must outlive. The tag and the sold-out layer start hidden and are switched by the later
  // checks.
  root.size = size;
  Image& plate = Kit::AddPlate(root, "Plate", Kit::Surface::Card, {}, size);
  plate.node().Fill();
  Text& title = Kit::AddLabel(root, "Title", kCardTitle, titleAt, {size.x - 40, 64});
  ThemedButton& button = Kit::AddButton(root, "Purchase", Tone::Mint, buttonAt, buttonSize);
  // The limit line is centred 30 above the button's top edge: for a button 124 high that is 62 +
  // 30 = 92 above the button's centre.
  Text& buyLimit = Kit::AddLabel(root, "BuyLimit", kLimit, {buttonAt.x, buttonAt.y + buttonSize.y / 2 + 30},
                                 {buttonSize.x + 60, 44});
  Node& valuable = root.AddChild("Valuable").Place(Anchor::TopLeft, {-14, 18}, {210, 64});
  valuable.rotation = 8;
  Kit::AddPlate(valuable, "Tag", Kit::Surface::Night, {}, {210, 64}).color = Palette::Coral;
  Text& valuableText = Kit::AddLabel(valuable, "Text", kTag, {}, {196, 56});
  valuable.Hide();
  Node& soldOut = root.AddChild("SoldOut").Fill();
  Kit::AddPlate(soldOut, "Shade", Kit::Surface::Shade, {}, size).node().Fill();
  Kit::AddPicture(soldOut, "Stamp", "shop/sold_out", {0, 20}, {300, 150}).node().rotation = -12;
  Kit::AddLabel(soldOut, "Text", TextStyles::Title.Sized(52), {0, 20}, {280, 80}, "Shop/Sold_Out").node().rotation =
      -12;
  soldOut.Hide();
  return {plate, title, button, soldOut, valuable, valuableText, buyLimit};
}

// A pager clips what sticks out of its cards, so their tag sits inside the top right corner.
void PutTagInside(ShopCardView& card) {
  card.valuable.Place(Anchor::TopRight, {-20, -30}, card.valuable.size);
  card.valuable.rotation = -8;
}

// Children that a card's constructor adds after AddShopCard would cover the marks, so this runs
// once they are in place. The sold-out layer is raised last and so covers the tag too.
void RaiseMarks(ShopCardView& card) {
  card.valuable.MoveToFront();
  card.soldOut.MoveToFront();
}

// --- Goods paid with currency

UIShopCostContent::UIShopCostContent(Vec2 size)
    : card_(AddShopCard(node(), size, {0, size.y / 2 - 54}, {0, -size.y / 2 + 82}, {size.x - 50, 124})),
      price_(Kit::AddPrice(card_.button.face(), "Price", {}, 64)),
      _TitleText(card_.title),
      _PriceImage(price_.icon),
      _PriceText(price_.amount),
      _PurchaseButton(card_.button),
      _PurchasedObject(card_.soldOut),
      _ProductParent(AddRewardRow(node(), "Products", {0, 0}, size.x - 40)) {
  card_.buyLimit.node().Hide();
  card_.button.label.node().Hide();  // the price says it all
  _ProductParent.Hide();             // a bundle shows its picture instead
}

// Binds the cell but does not decide whether it is on sale; that is left to CheckPurchased.
// Refresh is virtual, so a derived cell sets its own title through this call.
void UIShopCostContent::Initialize(int product) {
  _ProductId = product;
  _Purchased = false;
  _PurchasedObject.Hide();
  Utilities::ClearChildObject(_ProductParent, 0);
  if (const ShopData* row = RowOf(product)) _Data = row;
  _PurchaseButton.SetListener([this] { Purchase(); });
  Refresh();
}

// With the id at 0 OnShown skips the cell, and with _Sale false Purchase refuses.
void UIShopCostContent::Terminate() {
  _ProductId = 0;
  _Sale = _Purchased = false;
  Utilities::ClearChildObject(_ProductParent, 0);
}

// Appends without clearing. Initialize and Terminate empty the row, so a second call between them
// would double the rewards.
void UIShopCostContent::CreateProduct() {
  if (!_Data) return;
  for (const Item& reward : _Data->Rewards())
    ObjectManager::CreateRewardItem(reward, _ProductParent, static_cast<int>(UIRewardCell::eRewardType::None));
}

void UIShopCostContent::Refresh() {
  if (!_Data) return;
  _PriceImage.sprite = ObjectManager::GetItemIcon(_Data->PriceType);
  _PriceText.SetLiteral(std::to_string(_Data->PriceAmount));
}

// A cell that is not on sale disappears entirely, and _Purchased is then left as it was. That is
// harmless to Purchase, which tests _Sale first.
void UIShopCostContent::CheckPurchased() {
  _Sale = IsSale();
  node().SetShown(_Sale);
  if (!_Sale) return;
  _Purchased = IsPurchased();
  _PurchasedObject.SetShown(_Purchased);
}

// Decided on the state of the last check, as the cell shows it.
void UIShopCostContent::Purchase() {
  if (IsRewardShowing() || !_Data) return;
  if (!_Sale) return Log::Info("Purchase 실패 : {} Not Sale.", _ProductId);
  if (_Purchased) return Log::Info("Purchase 실패 : Exceeded {} Buy limit.", _ProductId);
  OnPurchaseStart.Emit();
  // Price and rewards are passed to the confirm popup, and PurchaseComplete runs only through its
  // callback. IfAlive guards that callback, because the cell may be destroyed while the popup is
  // open.
  UIManager::getInstance().OpenCostConfirm(_Data->Price(), _Data->Rewards(), UIManager::eCostConfirmType::None,
                                           IfAlive(*this, [this] { PurchaseComplete(); }));
}

UIShopGoldBundleCell::UIShopGoldBundleCell()
    : UIShopCostContent(kSize), _GoldBundleImage(Kit::AddPicture(node(), "Picture", {}, {0, 34}, kGoldPictureBox)) {
  RaiseMarks(card_);
}

void UIShopGoldBundleCell::SetGoldBundle(const Sprite* sprite) {
  SetPictureWithin(_GoldBundleImage, sprite, kGoldPictureBox);
}

void UIShopGoldBundleCell::Refresh() {
  UIShopCostContent::Refresh();
  if (_Data) _TitleText.SetTerm("Shop/Gold_Title", _Data->Reward_0().Amount);
}

// --- Goods granted directly

UIShopGrantContent::UIShopGrantContent(Vec2 size, Vec2 titleAt, Vec2 buttonAt, Vec2 buttonSize)
    : card_(AddShopCard(node(), size, titleAt, buttonAt, buttonSize)),
      _TitleText(card_.title),
      _PurchaseButton(card_.button),
      _PurchasedObject(card_.soldOut),
      _ValueableText(card_.valuableText),
      _ValueableObject(&card_.valuable),
      _BuyLimitText(card_.buyLimit) {
  // No money changes hands: the button claims.
  _PurchaseButton.label.SetTerm("Shop/Claim");
}

// _ProductParent and _DescriptionText are set by derived constructors and stay null in cells
// without them, hence the tests. The gem bundle has neither, and the skin box keeps its rewards
// under a parent of its own that this clearing does not reach.
void UIShopGrantContent::Initialize(int product) {
  _ProductId = product;
  _Purchased = false;
  if (_ProductParent) Utilities::ClearChildObject(*_ProductParent, 0);
  if (const ShopData* row = RowOf(product)) _Data = row;
  _PurchaseButton.SetListener([this] { Purchase(); });
  Refresh();
}

void UIShopGrantContent::Terminate() {
  _ProductId = 0;
  _Sale = _Purchased = false;
  if (_ProductParent) Utilities::ClearChildObject(*_ProductParent, 0);
}

// Appends to the reward row. The package and event pack cells already fill that row in Initialize,
// so calling this on them adds to what is there.
void UIShopGrantContent::CreateProduct() {
  if (!_Data || !_ProductParent) return;
  for (const Item& reward : _Data->Rewards())
    ObjectManager::CreateRewardItem(reward, *_ProductParent, static_cast<int>(UIRewardCell::eRewardType::None));
}

// An empty key leaves the text as it stands instead of blanking it.
void UIShopGrantContent::Refresh() {
  if (!_Data) return;
  if (!_Data->LocalKeyTitle.empty()) _TitleText.SetTerm(_Data->LocalKeyTitle, _Data->LocalKeyTitle_0);
  if (_DescriptionText && !_Data->LocalKeyExp.empty())
    _DescriptionText->SetTerm(_Data->LocalKeyExp, _Data->LocalKeyExp_0, _Data->LocalKeyExp_1, _Data->LocalKeyExp_2);
}

void UIShopGrantContent::CheckSale() {
  _Sale = IsSale();
  node().SetShown(_Sale);
}

// The sale check comes first because a cell that is not on sale is hidden and needs nothing more.
// _Purchased must be set before CheckValueable, which reads it.
void UIShopGrantContent::CheckPurchased() {
  if (_ProductId == 0 || !_Data) return;
  CheckSale();
  if (!_Sale) return;
  _Purchased = IsPurchased();
  _PurchasedObject.SetShown(_Purchased);
  CheckValueable();
  const ShopItemData* record = GameDataManager::getInstance()._ShopItems.Find(_ProductId);
  const int count = record ? record->BuyCount : 0;
  // The counting type shows what is left of the total: with a limit of 3 and one purchase
  // recorded, the arguments are 2 and 3. Without a record the count is 0, giving 3 and 3. The
  // default type shows the limit alone, and other types leave the label untouched.
  if (_BuyLimitType == eBuyLimit::Buy_Account_Counting)
    _BuyLimitText.SetTerm("Shop/Buylimit_01", _Data->BuyLimit - count, _Data->BuyLimit);
  if (_BuyLimitType == eBuyLimit::Buy_Account_Default) _BuyLimitText.SetTerm("Shop/Buylimit_00", _Data->BuyLimit);
}

void UIShopGrantContent::CheckValueable() {
  if (_ProductId == 0 || !_Data || !_ValueableObject) return;
  // A sold-out product loses its tag even when it has a value text.
  const bool shows = !_Purchased && !_Data->ValuableKey.empty();
  _ValueableObject->SetShown(shows);
  if (shows) _ValueableText.SetTerm("Shop/Valuable", _Data->ValuableKey);
}

// Sold out and sale are read now, not from the last check: a grant must never pass a limit.
void UIShopGrantContent::Purchase() {
  if (IsRewardShowing()) return;
  // Sold out is tested before sale, so a product that is both is only logged, while one merely off
  // sale also brings up an error message.
  if (IsPurchased()) return Log::Info("Purchase 실패 : Exceeded {} Buy limit.", _ProductId);
  if (!IsSale()) {
    Log::Info("Purchase 실패 : {} Not Sale.", _ProductId);
    return UIManager::getInstance().ShowErrorMessage(Tr("System/Fail_Exp_00"));
  }
  OnPurchaseStart.Emit();
  GrantProduct();
}

UIShopGemBundleCell::UIShopGemBundleCell()
    : UIShopGrantContent(kSize, {0, kSize.y / 2 - 54}, {0, -kSize.y / 2 + 120}, {270, 124}),
      _GemBundleImage(Kit::AddPicture(node(), "Picture", {}, {0, 76}, kGemPictureBox)) {
  RaiseMarks(card_);
}

void UIShopGemBundleCell::SetGemBundle(const Sprite* sprite) {
  SetPictureWithin(_GemBundleImage, sprite, kGemPictureBox);
}

// Replaces the base version without calling it, so the row's own title key is not used. The title
// takes the amount of the first reward, and an empty translation leaves it unchanged.
void UIShopGemBundleCell::Refresh() {
  if (!_Data) return;
  if (!Tr("Shop/Gem_Title").empty()) _TitleText.SetTerm("Shop/Gem_Title", _Data->Reward_0().Amount);
}

UIShopPackageCell::UIShopPackageCell()
    : UIShopGrantContent(kSize, {100, kSize.y / 2 - 54}, {kSize.x / 2 - 150, -kSize.y / 2 + 90}, {240, 124}),
      _PackageImage(Kit::AddPicture(node(), "Picture", {}, {-kSize.x / 2 + 110, 60}, {180, 180})) {
  // The picture takes the left side of the card, so the title is narrowed to the same width as the
  // description.
  _TitleText.node().size.x = kSize.x - 320;
  _DescriptionText = &Kit::AddLabel(node(), "Description", kCardBody, {100, kSize.y / 2 - 130}, {kSize.x - 320, 90});
  // Up to six rewards in a line, left of the button.
  _ProductParent = &AddRewardRow(node(), "Products", {-kSize.x / 2 + 30 + 325, -kSize.y / 2 + 90}, 650);
  // Six cells of 100 and five gaps of 10 make 600 + 50 = 650, exactly the row's width. Its centre
  // lies 30 + 325 from the card's left edge, which leaves a margin of 30. Left alignment keeps
  // shorter lists against that margin.
  _ProductParent->Get<Row>()->align = Anchor::Left;
  _ProductParent->Get<Row>()->spacing = 10;
  _ProductParent->size.y = kPackageRewardSize.y;
  RaiseMarks(card_);
}

// The row is looked up again instead of read from _Data, because the base keeps its former row
// when the product is unknown.
void UIShopPackageCell::Initialize(int product) {
  UIShopGrantContent::Initialize(product);
  const ShopData* row = RowOf(product);
  if (!row) return Log::Error("Product {} Not Found!", product);
  // The last five digits name the picture: 300012 % 100000 = 12 gives "shop/package_12".
  _PackageImage.sprite = FindSprite(fmt::format("shop/package_{}", product % 100000));
  FillRewards(*_ProductParent, row->Rewards());
  // SpawnRewards makes cells of 136, too large for six in this row, so they are resized after
  // filling.
  for (Node* cell : _ProductParent->Children()) cell->size = kPackageRewardSize;
}

// A skin appears as a grade icon, and the figure is hidden on every call. The grade depends on
// whether _Valueable is empty. An inactive call or an unknown skin leaves the icon as it was.
void UIShopRewardCell::SetSkinFigure(bool isActive, int skin) {
  const SkinData* row = isActive ? DataManager::getInstance()._DicSkinData.Find(skin) : nullptr;
  if (row) {
    _IconImage.node().Show();
    _IconImage.SetIcon(ObjectManager::GetSkinGradeIcon(!_Valueable.empty()));
  }
  _SkinFigure.node().Hide();
}

UIShopSkinBoxCell::UIShopSkinBoxCell()
    : UIShopGrantContent(kSize, {0, kSize.y / 2 - 60}, {210, -kSize.y / 2 + 90}),
      _ArrowObject(node().AddChild("Arrow", {kSize.x / 2 - 10, 40})),
      _ArrowButton(Kit::AddTapArea(_ArrowObject, "Button", {}, {124, 124})),
      _CharacterFigure(node().AddChild("Character", {-220, -230}).Add<Skeleton>("pellido", kSkinFigureScale)),
      _SkinProductParent(node().AddChild("SkinProducts", {210, -40}, {440, 200})),
      _SkinBullet(node().AddChild("SkinBullet", {-390, 200}, {120, 120})),
      _SkinBulletImage(Kit::AddPicture(_SkinBullet, "Image", {}, {}, {96, 96})) {
  // Index 1 puts the stage directly above the card's plate, and the character is then raised in
  // front of it.
  Kit::AddPicture(node(), "Stage", "shop/skin_stage", {-220, -70}, {380, 420}).node().SetSiblingIndex(1);
  // Runs the animation on unscaled time, so it keeps moving when game time is slowed or stopped.
  _CharacterFigure.unscaledTime = true;
  _CharacterFigure.node().MoveToFront();
  for (int side = 0; side < 2; ++side) {
    _TitleDecoImage.push_back(&Kit::AddPicture(node(), fmt::format("TitleDeco{}", side), "shop/title_deco",
                                               {side ? 300.f : -300.f, kSize.y / 2 - 60}, {90, 60}));
    // The right-hand decoration is the same picture mirrored.
    if (side) _TitleDecoImage.back()->node().scale.x = -1;
  }
  Kit::AddPlate(_SkinBullet, "Plate", Kit::Surface::Well, {}, {120, 120}).node().SetSiblingIndex(0);
  _DescriptionText = &Kit::AddLabel(node(), "Description", kCardBody.Aligned(Anchor::Centre), {210, 180}, {440, 150});
  PutTagInside(card_);
  // The first child of the rewards is the caption that stays; the rewards line up under it.
  Text& caption =
      Kit::AddLabel(_SkinProductParent, "Caption", TextStyles::Heading.Sized(36), {}, {440, 50}, "Shop/Skin_Contents");
  // Keeps the caption out of the row's arrangement, which would otherwise line it up as one more
  // reward.
  caption.node().ignoresLayout = true;
  caption.node().Place(Anchor::Top, {0, 10}, {440, 50});
  _SkinProductParent.Add<Row>(14).align = Anchor::Bottom;
  // Has to follow the character's MoveToFront above, or the figure would stand in front of the
  // sold-out layer.
  RaiseMarks(card_);
  Kit::AddPlate(_ArrowButton.face(), "Plate", Kit::Surface::Night, {}, {110, 110});
  Kit::AddPicture(_ArrowButton.face(), "Arrow", "icon/right", {}, {72, 72});
  _ArrowObject.Hide();
}

void UIShopSkinBoxCell::Initialize(int product) {
  UIShopGrantContent::Initialize(product);
  const ShopData* row = RowOf(product);
  if (!row) return;
  FillPackRewards(_SkinProductParent, row->Rewards(), row->ValuableKey, 1);
  // The first reward is taken to be the skin on display. If its index is not in the skin table,
  // the rewards are filled but the figure, bullet and decorations keep their former look.
  const SkinData* skin = DataManager::getInstance()._DicSkinData.Find(row->Reward_0().Index);
  if (!skin) return;
  // Skin and animation are tested before use, so a name the skeleton lacks leaves the current one
  // in place.
  if (_CharacterFigure.HasSkin(skin->SpineSkinName)) _CharacterFigure.SetSkin(skin->SpineSkinName);
  const std::string idle = GameDataManager::getInstance().GetSkinSkeletonAnimName(skin->Index);
  if (_CharacterFigure.HasAnimation(idle)) _CharacterFigure.Play(0, idle, true);
  // The name "00" is treated as having no bullet skin, and the bullet frame is then hidden.
  const bool hasBullet = skin->BulletSkinName != "00";
  _SkinBullet.SetShown(hasBullet);
  if (hasBullet) _SkinBulletImage.sprite = GetBulletSkinSprite(skin->BulletSkinName);
  for (Image* deco : _TitleDecoImage) deco->color = ObjectManager::GetSkinGradeColor(!row->ValuableKey.empty());
}

void UIShopSkinBoxCell::CheckValueable() {
  if (_ProductId == 0 || !_Data || !_ValueableObject) return;
  _ValueableObject->SetShown(!_Purchased && !_Data->ValuableKey.empty());
  if (!_Data->ValuableKey.empty()) _ValueableText.SetTerm("Shop/Valuable", _Data->ValuableKey);
}

// Showing the arrow without an action keeps the listener set earlier.
void UIShopSkinBoxCell::SetArrowActive(bool isActive, Action onClick) {
  _ArrowObject.SetShown(isActive);
  if (isActive && onClick) _ArrowButton.SetListener(std::move(onClick));
}

UIShopEventPackCell::UIShopEventPackCell()
    : UIShopGrantContent(kSize, {0, kSize.y / 2 - 60}, {0, -kSize.y / 2 + 90}),
      _ArrowObject(node().AddChild("Arrow", {kSize.x / 2 - 10, 60})),
      _ArrowButton(Kit::AddTapArea(_ArrowObject, "Button", {}, {124, 124})),
      _ProductImage(Kit::AddPicture(node(), "Picture", {}, {-230, 40}, {340, 300})) {
  _DescriptionText = &Kit::AddLabel(node(), "Description", kCardBody, {190, 140}, {470, 120});
  _ProductParent = &AddRewardRow(node(), "Products", {190, -30}, 470);
  PutTagInside(card_);
  Kit::AddPlate(_ArrowButton.face(), "Plate", Kit::Surface::Night, {}, {110, 110});
  Kit::AddPicture(_ArrowButton.face(), "Arrow", "icon/right", {}, {72, 72});
  _ArrowObject.Hide();
  RaiseMarks(card_);
}

void UIShopEventPackCell::Initialize(int product) {
  UIShopGrantContent::Initialize(product);
  const ShopData* row = RowOf(product);
  if (!row) return;
  // Keeps no children: this row has no caption, so every old cell goes.
  FillPackRewards(*_ProductParent, row->Rewards(), row->ValuableKey, 0);
}

void UIShopEventPackCell::SetSprite(const Sprite* sprite) {
  _ProductImage.sprite = sprite;
  // The sprite's own size replaces the 340 x 300 given at construction, with no box to limit it as
  // the bundles have. A null sprite leaves the size alone.
  if (sprite) _ProductImage.SetNativeSize();
}

void UIShopEventPackCell::SetArrowActive(bool isActive, Action onClick) {
  _ArrowObject.SetShown(isActive);
  if (isActive && onClick) _ArrowButton.SetListener(std::move(onClick));
}

// Opens the file-local FillRewards to other code, such as the deal popup.
void FillRewardCells(Node& parent, const std::vector<Item>& rewards) { FillRewards(parent, rewards); }

void SendShopEvent(const std::string& name) {
  if (SDKManager* sdk = SDKManager::FindInstance()) sdk->SendEvent(name);
}

void SendShopEvent(const std::string& name, float value) {
  if (SDKManager* sdk = SDKManager::FindInstance()) sdk->SendEvent(name, value);
}

// Without an SDK manager neither success nor fail is called, only ended. A caller that must reset
// its state in every case should do so in ended.
void ShowShopVideo(Action success, Action fail, Action ended) {
  if (SDKManager* sdk = SDKManager::FindInstance())
    return sdk->ShowVideo(std::move(success), std::move(fail), std::move(ended));
  if (ended) ended();
}

// --- Shared pictures

const Sprite* GetBulletSkinSprite(const std::string& bulletSkinName) {
  // "03" looks up "bullet/Bullet_03"; a name without a picture falls back to the general skin
  // icon.
  const Sprite* sprite = FindSprite(fmt::format("bullet/Bullet_{}", bulletSkinName));
  return sprite ? sprite : FindSprite("item/skin");
}

}  // namespace pellido
