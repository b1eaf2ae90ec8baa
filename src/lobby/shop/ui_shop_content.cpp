/*
 * Builds the shop's sections, fills them with cells bound to table rows, and folds a section away
 * when none of its cells is shown. The sections with product cells count up from their family's
 * first id, bind a cell to each row found and end by calling SetLoading(false). A refresh then
 * runs in a fixed order: ContentActive sets _IsActive from the cells, ContentSizeFitter turns that
 * flag into a height, and ContentRefreshEnd is left to subclasses. The pack sections keep their
 * cells in a pager's strip and link the pages with arrows.
 */
#include "lobby/shop/ui_shop_content.h"

#include "foundation/data/data_manager.h"
#include "foundation/data/utilities.h"
#include "foundation/ui/ui_manager.h"
#include "lobby/shop/ui_purchased.h"
#include "lobby/shop/ui_shop_equipment_box.h"
#include "lobby/shop/ui_shop_free_gem.h"

namespace pellido {
namespace {

constexpr float kWidth = 1080;
constexpr float kTitleHeight = 170;
constexpr float kCellGap = 24;
constexpr int kBundleColumns = 3;
constexpr int kGemBundlePictures = 3;
constexpr int kGoldBundlePictures = 6;
constexpr int kEventPackPictures = 2;
constexpr float kPagerPitch = 1080;
constexpr char kTimerPattern[] = "yyyy/MM/dd HH:mm:ss";

// A null result doubles as the end mark for the listing loops: with rows 100001, 100002 and
// 100004, only the first two get a cell. New rows must therefore continue the run of ids.
const ShopData* RowOf(int product) { return DataManager::getInstance()._DicShopData.Find(product); }

// Gaps count between rows only: two rows of 430 give 2 * 430 + 24 = 884. Expects at least one row.
float GridHeight(int rows, float cell) { return float(rows) * cell + float(rows - 1) * kCellGap; }

// Names count from 1 while list positions count from 0, so the cell at position 0 uses
// shop/gem_bundle_1.
std::vector<std::string> Pictures(std::string_view family, int count) {
  std::vector<std::string> keys;
  for (int i = 1; i <= count; ++i) keys.push_back(fmt::format("shop/{}_{}", family, i));
  return keys;
}

// A picture per listed bundle, by its place in the list.
void ExtendPictures(std::vector<std::string>& pictures, std::string_view family, int first) {
  int count = 0;
  while (RowOf(first + count)) ++count;
  // The list only grows: five gem rows replace the three names with gem_bundle_1 to gem_bundle_5,
  // while two rows leave the third name in place, unused by the listing loop.
  if (count > int(pictures.size())) pictures = Pictures(family, count);
}

Node& AddGrid(Node& content, Vec2 cell) {
  Grid& grid = content.Add<Grid>(kBundleColumns, cell, Vec2{kCellGap, kCellGap});
  grid.hugsShortLine = true;
  return content;
}

}  // namespace

// The full height is kept in _RectSizeHeight because the node's own height drops to 0 when the
// section folds and has to be restored later.
UIShopContent::UIShopContent(std::string_view titleTerm, float height)
    : _RectSizeHeight(static_cast<int>(height)), _Content(node().AddChild("Content")) {
  node().size = {kWidth, height};
  Node& title = *Kit::AddRibbon(node(), "Title", Tone::Sun, {}, 760, titleTerm).node().parent();
  title.Place(Anchor::Top, {0, -6}, title.size);
  // The content node was added in the initializer list, before the ribbon. Index 0 moves the
  // ribbon behind it in the child order.
  title.SetSiblingIndex(0);
  _Content.Place(Anchor::Top, {0, -kTitleHeight}, {kWidth, height - kTitleHeight});
}

// With isWait the work is put off to the end of the frame. Without it the same three steps run at
// once, which suits a caller whose cells have already settled whether they are shown.
void UIShopContent::RefreshPanel(bool isWait) {
  if (isWait) return Refresh();
  ContentActive();
  ContentSizeFitter();
  ContentRefreshEnd();
}

void UIShopContent::Refresh() { Start(RefreshAtEndOfFrame()); }

// Cells decide in their own show hook whether they are on sale; the section reads the outcome once all have run.
Routine UIShopContent::RefreshAtEndOfFrame() {
  co_await EndOfFrame();
  ContentActive();
  ContentSizeFitter();
  ContentRefreshEnd();
}

void UIShopContent::SetLoading(bool load) {
  _IsLoading = load;
  // The content needs both conditions, so a section that finishes loading while folded stays
  // hidden.
  _Content.SetShown(!_IsLoading && _IsActive);
}

void UIShopContent::SetActive(bool active) {
  _IsActive = active;
  for (Node* child : node().Children()) child->SetShown(active);
  // The loop above has just shown the content along with the other children, even if loading is
  // still on. Applying the loading flag again hides it in that case.
  SetLoading(_IsLoading);
}

void UIShopContent::ContentActive() {
  const std::vector<Node*> cells = Cells().Children();
  // A section without cells counts as inactive, since any_of is false on an empty list. Cells() is
  // virtual, so a pager section is judged by the cells in its strip.
  SetActive(std::ranges::any_of(cells, [](const Node* cell) { return cell->IsShownSelf(); }));
}

void UIShopContent::ContentSizeFitter() {
  // Relies on _IsActive being up to date, so it runs after ContentActive. The parent is laid out
  // last because it has to place the neighbouring sections by the new height.
  node().size.y = _IsActive ? float(_RectSizeHeight) : 0.f;
  node().RebuildLayout();
  if (Node* parent = node().parent()) parent->RebuildLayout();
}

// --- Gem bundles, with the free gems under them

UIShopGemBundle::UIShopGemBundle()
    : UIShopContent("Shop/Section_GemBundle",
                    kTitleHeight + UIShopGemBundleCell::kSize.y + kCellGap + UIShopFreeGem::kSize.y + kCellGap),
      _CellSprite(Pictures("gem_bundle", kGemBundlePictures)),
      _FreeGem(node()
                   .AddChild("FreeGem", {0, -float(_RectSizeHeight) / 2 + UIShopFreeGem::kSize.y / 2 + kCellGap / 2},
                             UIShopFreeGem::kSize)
                   .Add<UIShopFreeGem>()) {
  // This grid holds the bundle cells alone. The free gems hang on the section node instead, so
  // clearing the grid leaves them in place and ContentActive does not count them: with no bundle
  // shown, they are hidden too.
  AddGrid(_Content, UIShopGemBundleCell::kSize);
}

void UIShopGemBundle::Initialize() {
  UIShopContent::Initialize();
  ExtendPictures(_CellSprite, "gem_bundle", 100001);
  // Cells from an earlier call go first, so calling Initialize again does not list the goods
  // twice.
  Utilities::ClearChildObject(_Content, 0);
  for (int i = 0; RowOf(100001 + i); ++i) {
    UIShopGemBundleCell& cell = Spawn<UIShopGemBundleCell>(_Content, "GemBundleCell");
    cell.SetGemBundle(i < int(_CellSprite.size()) ? FindSprite(_CellSprite[i]) : nullptr);
    cell.Initialize(100001 + i);
    cell.CheckPurchased();
  }
  _FreeGem.Initialize();
  SetLoading(false);
}

// --- Gold bundles

UIShopGoldBundle::UIShopGoldBundle()
    : UIShopContent("Shop/Section_GoldBundle", kTitleHeight + GridHeight(2, UIShopGoldBundleCell::kSize.y) + kCellGap),
      _CellSprite(Pictures("gold_bundle", kGoldBundlePictures)) {
  // The section's height allows for two rows: 170 + 884 + 24 = 1078, which is six cells in three
  // columns.
  AddGrid(_Content, UIShopGoldBundleCell::kSize);
}

void UIShopGoldBundle::Initialize() {
  UIShopContent::Initialize();
  ExtendPictures(_CellSprite, "gold_bundle", 200001);
  Utilities::ClearChildObject(_Content, 0);
  for (int i = 0; RowOf(200001 + i); ++i) {
    UIShopGoldBundleCell& cell = Spawn<UIShopGoldBundleCell>(_Content, "GoldBundleCell");
    cell.SetGoldBundle(i < int(_CellSprite.size()) ? FindSprite(_CellSprite[i]) : nullptr);
    cell.Initialize(200001 + i);
    cell.CheckPurchased();
  }
  SetLoading(false);
}

// --- Packages: fixed cells

UIShopPackage::UIShopPackage()
    : UIShopContent("Shop/Section_Package", kTitleHeight + GridHeight(kCells, UIShopPackageCell::kSize.y) + kCellGap) {
  _Content.Add<Column>(kCellGap);
  // These cells are made once with the section, and Initialize binds them again in place instead
  // of spawning new ones.
  for (int k = 0; k < kCells; ++k)
    _Cells.push_back(&_Content.AddChild(fmt::format("Package{}", k)).Add<UIShopPackageCell>());
}

void UIShopPackage::Initialize() {
  UIShopContent::Initialize();
  for (int k = 0; k < int(_Cells.size()); ++k) {
    // A gap skips one cell here and does not end the loop: without row 300002, the third cell is
    // still bound to 300003.
    if (!RowOf(300001 + k)) continue;  // left as built
    _Cells[k]->Initialize(300001 + k);
    _Cells[k]->CheckPurchased();
  }
  SetLoading(false);
}

// --- Equipment boxes

UIShopEquipmentBox::UIShopEquipmentBox()
    : UIShopContent("Shop/Section_EquipmentBox", kTitleHeight + UIShopEquipmentBoxCell::kSize.y + kCellGap),
      _BasicBox(_Content.AddChild("BasicBox").Add<UIShopEquipmentBoxBasicCell>()),
      _SpecialBox(_Content.AddChild("SpecialBox").Add<UIShopEquipmentBoxSpecialCell>()) {
  _Content.Add<Row>(kCellGap * 2).align = Anchor::Top;
  _BasicBox._RateButton.SetListener([this] { OpenBasicBoxRate(); });
  _SpecialBox._RateButton.SetListener([this] { OpenSpecialBoxRate(); });
}

void UIShopEquipmentBox::Initialize() {
  UIShopContent::Initialize();
  _BasicBox.Initialize();
  _SpecialBox.Initialize();
  SetLoading(false);
}

void UIShopEquipmentBox::OpenBasicBoxRate() {
  // The number passed is the serial the matching box cell was built with: 1 for the basic box, 2
  // for the special one.
  if (auto* rates = UIManager::getInstance().GetUIPanel<UIEquipmentBoxRatePanel>(ePanelId::EquipmentBoxRate))
    rates->OpenPanel(1);
}

void UIShopEquipmentBox::OpenSpecialBoxRate() {
  if (auto* rates = UIManager::getInstance().GetUIPanel<UIEquipmentBoxRatePanel>(ePanelId::EquipmentBoxRate))
    rates->OpenPanel(2);
}

// --- The pack pagers

UIShopPagerContent::UIShopPagerContent(std::string_view titleTerm, float height, float pitch)
    : UIShopContent(titleTerm, height), _ScrollSnap(_Content.Add<SnapView>(pitch)) {}

Action UIShopPagerContent::PageAction(int page) {
  // The selected page is read at the tap, not when the action is made. For page 1, a tap while
  // page 0 is selected goes to 1, and a tap while 1 is selected goes back to 0.
  return [this, page] { _ScrollSnap.GoTo(_ScrollSnap.SelectedIndex() == page ? page - 1 : page); };
}

UIShopSkinBox::UIShopSkinBox()
    : UIShopPagerContent("Shop/Section_SkinPack", kTitleHeight + UIShopSkinBoxCell::kSize.y + kCellGap, kPagerPitch) {}

// Packs with a tag first (the tag's text, descending), then the newest.
void UIShopSkinBox::Initialize() {
  UIShopContent::Initialize();
  Utilities::ClearChildObject(_ScrollSnap.content(), 0);
  std::vector<const ShopData*> packs;
  for (int id = 400001; const ShopData* row = RowOf(id); ++id) packs.push_back(row);
  // Sorting comes before spawning because a pack's place in the list becomes its page number.
  // Among untagged packs, 400003 comes before 400001.
  std::ranges::stable_sort(packs, [](const ShopData* a, const ShopData* b) {
    if (a->ValuableKey != b->ValuableKey) return a->ValuableKey > b->ValuableKey;
    return a->ProductId > b->ProductId;
  });
  UIShopSkinBoxCell* previous = nullptr;
  for (int i = 0; i < int(packs.size()); ++i) {
    UIShopSkinBoxCell& cell = Spawn<UIShopSkinBoxCell>(_ScrollSnap.content(), "SkinBoxCell");
    cell.Initialize(packs[i]->ProductId);
    cell.CheckPurchased();
    // A page learns that it has a successor only when the next cell is made. Three packs give
    // arrows to pages 0 and 1, aimed at 1 and 2, and the last page keeps none.
    if (previous) previous->SetArrowActive(true, PageAction(i));
    cell.SetArrowActive(false, nullptr);
    previous = &cell;
  }
  SetLoading(false);
}

UIShopEventPack::UIShopEventPack()
    : UIShopPagerContent("Shop/Section_EventPack", kTitleHeight + UIShopEventPackCell::kSize.y + 100 + kCellGap,
                         kPagerPitch),
      _TimerText(Kit::AddLabel(node(), "Timer", TextStyles::BodyLight.Sized(34).Aligned(Anchor::Centre),
                               {0, -float(_RectSizeHeight) / 2 + 56}, {900, 56})),
      _ProductSprites(Pictures("event_pack", kEventPackPictures)) {
  // The plate is made after the timer text it belongs under, so it is moved down to index 1, just
  // above the title ribbon.
  Kit::AddPlate(node(), "TimerPlate", Kit::Surface::Shade, _TimerText.node().position, {940, 72})
      .node()
      .SetSiblingIndex(1);
  // The section was made 100 taller for the timer line. Taking that off the content leaves 664 for
  // the pager, a cell of 640 plus the gap.
  _Content.size.y -= 100;
}

void UIShopEventPack::Initialize() {
  UIShopContent::Initialize();
  ExtendPictures(_ProductSprites, "event_pack", 700001);
  Utilities::ClearChildObject(_ScrollSnap.content(), 0);
  UIShopEventPackCell* previous = nullptr;
  for (int i = 0; const ShopData* row = RowOf(700001 + i); ++i) {
    UIShopEventPackCell& cell = Spawn<UIShopEventPackCell>(_ScrollSnap.content(), "EventPackCell");
    cell.Initialize(row->ProductId);
    cell.SetSprite(i < int(_ProductSprites.size()) ? FindSprite(_ProductSprites[i]) : nullptr);
    cell.CheckPurchased();
    if (previous) previous->SetArrowActive(true, PageAction(i));
    cell.SetArrowActive(false, nullptr);
    previous = &cell;
    // One timer line serves the whole section, so each row overwrites it and the dates of the last
    // row listed remain.
    _TimerText.SetLiteral(
        fmt::format("KST {} ~ {}", row->StartDate.ToString(kTimerPattern), row->EndDate.ToString(kTimerPattern)));
  }
  SetLoading(false);
}

}  // namespace pellido
