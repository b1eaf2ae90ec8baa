/*
 * Tells the player that gold or gems are short and, for gold, offers two bundles picked from the
 * shop table. OpenPanel sets the text, asks PickBundle for a product id under two different
 * preferences and hands each id to SetBundle, which fills a shop cell. Starting a purchase from
 * either cell closes the dialog. An id of -1 means that no bundle fits, and it hides both holders.
 */
#include "foundation/ui/ui_cost_not_enough_panel.h"

#include "battle/field/object_manager.h"
#include "foundation/data/data_manager.h"
#include "foundation/save/game_data_manager.h"
#include "foundation/ui/ui_manager.h"
#include "lobby/shop/ui_purchased.h"

namespace pellido {
namespace {

constexpr Vec2 kWindowSize{960, 1080};
constexpr Vec2 kCellSize{400, 480};
constexpr float kCellX = 215;
constexpr float kCellsY = -180;
constexpr int kBundlePictures = 6;

UICostNotEnoughPanel::GoldBundleCell AddBundleCell(Node& parent, std::string name, float x, std::string_view badge) {
  Node& holder = parent.AddChild(std::move(name), {x, 0}, kCellSize);
  UIShopGoldBundleCell& cell = holder.AddChild("Cell", {0, -30}).Add<UIShopGoldBundleCell>();
  Kit::AddRibbon(holder, "Badge", Tone::Violet, {0, kCellSize.y / 2 - 10}, kCellSize.x + 40, badge).style.size = 44;
  return {holder, cell};
}

// Among the gold bundles in table order, the one whose gold `better` prefers; the later row wins a tie.
template <class Prefers>
int PickBundle(int shopType, Prefers better) {
  // foundGold means nothing until found is set, so `better` gets an empty optional for the first
  // candidate and must accept or refuse it on its amount alone.
  int found = -1, foundGold = 0;
  for (const auto& [product, row] : DataManager::getInstance()._DicShopData) {
    // The shop type is the id divided by 100000, so product 200003 belongs to shop 2. Rows with
    // another status or with no rewards are passed over, which also makes front() below valid.
    if (row.Status != 1 || row.ProductId / 100000 != shopType || row.Rewards().empty()) continue;
    const Item& first = row.Rewards().front();
    // Only the first reward counts: a bundle that lists gold second is not a candidate.
    if (first.Type != eItem::Gold || !better(first.Amount, found < 0 ? std::nullopt : std::optional(foundGold)))
      continue;
    found = row.ProductId;
    foundGold = first.Amount;
  }
  return found;
}

}  // namespace

UICostNotEnoughPanel::UICostNotEnoughPanel()
    : UIPanel(ePanelId::CostNotEnough),
      _GoldBundleContent(node().AddChild("GoldBundles", {0, kCellsY}, {kWindowSize.x, kCellSize.y})),
      _EnoughGoldBundle(AddBundleCell(_GoldBundleContent, "Enough", -kCellX, "UI/CostNotEnough_Enough")),
      _EffectiveGoldBundle(AddBundleCell(_GoldBundleContent, "Effective", kCellX, "UI/CostNotEnough_Effective")),
      window_(Kit::AddWindow(node(), kWindowSize, "UI/CostNotEnough_Title", Tone::Coral)),
      info_(Kit::AddLabel(window_.frame, "Info", TextStyles::Body, {0, 300}, {840, 160})) {
  // The bundles are members declared before window_, so they are built before its frame exists and
  // can only move into it here.
  _GoldBundleContent.SetParent(window_.frame, false);
  for (int i = 1; i <= kBundlePictures; ++i) _GoldBundleSprite.push_back(Format("shop/gold_bundle_{0}", i));
}

void UICostNotEnoughPanel::Initialize() {
  window_.close.SetListener([this] { Back(); });
  window_.dim.SetListener([this] { Back(); });
  // A bundle taken from here is bought as in the shop, from a closed dialog.
  for (GoldBundleCell* bundle : {&_EnoughGoldBundle, &_EffectiveGoldBundle})
    bundle->cell.OnPurchaseStart.Connect(*this, [this] { Back(); });
}

void UICostNotEnoughPanel::Back() { UIManager::getInstance().ReturnAddedPanel(); }

void UICostNotEnoughPanel::OpenPanel(eItem type, int amount) {
  info_.SetTerm(type == eItem::Gold ? "UI/CostNotEnough_Gold" : "UI/CostNotEnough_Gem");
  const bool isGold = type == eItem::Gold;
  _GoldBundleContent.SetShown(isGold);
  if (!isGold) return;
  // If no bundle covers the shortfall, the largest one does not either, so this one result decides
  // whether both cells are shown.
  const int enough = GetEnoughBundleIndex(kGoldBundleShop, type, amount);
  _EnoughGoldBundle.holder.SetShown(enough >= 0);
  _EffectiveGoldBundle.holder.SetShown(enough >= 0);
  if (enough < 0) return;
  SetBundle(_EnoughGoldBundle, enough);
  SetBundle(_EffectiveGoldBundle, GetEffectiveBundleIndex(kGoldBundleShop, type, amount));
}

void UICostNotEnoughPanel::SetBundle(GoldBundleCell& cell, int product) {
  cell.product = product;
  const ShopData* row = DataManager::getInstance()._DicShopData.Find(product);
  if (!row) {
    cell.holder.Hide();
    return;
  }
  // Product 200003 gives index 2, the picture shop/gold_bundle_3. An id ending in 00000 gives -1,
  // which becomes a huge size_t, fails the bound check and falls back to the gold icon.
  const size_t picture = static_cast<size_t>(product % 100000 - 1);
  const Sprite* sprite = picture < _GoldBundleSprite.size() ? FindSprite(_GoldBundleSprite[picture]) : nullptr;
  cell.cell.SetGoldBundle(sprite ? sprite : ObjectManager::GetItemIcon(eItem::Gold));
  cell.cell.Initialize(product);
  cell.cell.CheckPurchased();
}

int UICostNotEnoughPanel::GetEnoughBundleIndex(int shopType, eItem, int amount) {
  // Needing 1000 with 400 owned leaves 600. Of bundles with 500, 700 and 1200 gold, 500 is too
  // small, 700 is taken and 1200 is refused for being larger than 700.
  const int shortfall = amount - GameDataManager::getInstance().GetElement(eItem::Gold);
  return PickBundle(shopType, [shortfall](int gold, std::optional<int> best) {
    return gold >= shortfall && (!best || gold <= *best);
  });
}

int UICostNotEnoughPanel::GetEffectiveBundleIndex(int shopType, eItem, int) {
  return PickBundle(shopType, [](int gold, std::optional<int> best) { return !best || gold >= *best; });
}

}  // namespace pellido
