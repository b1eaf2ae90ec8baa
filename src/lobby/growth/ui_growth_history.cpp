/*
 * Lists the growth levels held in the save, common or special, on two tabs of a popup. One flag
 * says which tab is open; the list, the empty notice and the tab colours all follow from it. The
 * list is built anew from the save on every showing and every change of tab, so no cell has to be
 * kept up to date.
 */
#include "lobby/growth/ui_growth_history.h"

#include "foundation/data/data_manager.h"
#include "foundation/data/localization.h"
#include "foundation/data/utilities.h"
#include "foundation/ui/ui_manager.h"
#include "lobby/growth/ui_growth_panel.h"

namespace pellido {
namespace {

constexpr Vec2 kWindowSize{960, 1400};
constexpr Vec2 kRowSize{860, 170};
constexpr Vec2 kTabSize{380, 110};
constexpr float kTabsTop = 50;

const TextStyle kTitle = TextStyles::Heading.Sized(42).Aligned(Anchor::Left);
const TextStyle kDescription = TextStyles::Body.Sized(34).Aligned(Anchor::Left);

}  // namespace

UIGrowthHistoryCell::UIGrowthHistoryCell()
    : _IconImage(Kit::AddPicture(node(), "Icon", "growth/locked", {-kRowSize.x / 2 + 90, 0}, {128, 128})),
      _TitleText(Kit::AddLabel(node(), "Title", kTitle, {80, 40}, {640, 60})),
      _DescriptionText(Kit::AddLabel(node(), "Description", kDescription, {80, -26}, {640, 96})) {
  node().size = kRowSize;
  // The plate is made last, so it is moved to the back to keep the icon and texts visible.
  Kit::AddPlate(node(), "Plate", Kit::Surface::Card, {}, kRowSize).node().SetSiblingIndex(0);
}

void UIGrowthHistoryCell::Initialize(const GrowthData& data) {
  // GrowthIcon finds a picture only for a name with this prefix, which it strips again. A bare
  // sprite name would give null.
  _IconImage.sprite = GrowthIcon("UI_AbilityIcon_" + data.SpriteName);
  _TitleText.SetText(Tr(data.LocalKey));
  _DescriptionText.SetText(Localization::GetGrowthAbilityExplain(data));
}

UIGrowthHistory::UIGrowthHistory()
    : UIPanel(ePanelId::GrowthHistory),
      window_(Kit::AddWindow(node(), kWindowSize, "System/Growth_History", Tone::Mint)),
      _NormalGrowthButton(Kit::AddTab(window_.body, "Normal", {-200, 0}, kTabSize, "System/Growth_Common")),
      _SpecialGrowthButton(Kit::AddTab(window_.body, "Special", {200, 0}, kTabSize, "System/Growth_Special")),
      _BackButton(window_.close),
      _BackgroundButton(window_.dim),
      _ContentTransform(Kit::AddList(window_.body, "List", {}, {kRowSize.x, 0}, 16).content()),
      _GrowthEmptyText(Kit::AddLabel(window_.body, "Empty", TextStyles::Body.Aligned(Anchor::Centre), {}, {800, 120},
                                     "System/Growth_History_Empty")),
      _GrowthButtonTextColors{Palette::Mist, Palette::Paper} {
  // AddTab has already set the tabs side by side, so each keeps its x of -200 or 200. Only the
  // height changes, to -50 + 55 - 40 = -35.
  for (Tab* tab : {&_NormalGrowthButton, &_SpecialGrowthButton}) {
    Node& button = tab->node();
    button.Place(Anchor::Top, {button.position.x, -kTabsTop + kTabSize.y / 2 - 40}, kTabSize);
  }
  // The inset of 50 + 110 + 10 = 170 keeps the list clear of the tabs.
  _ContentTransform.parent()->Fill({0, kTabsTop + kTabSize.y + 10, 0, 0});
}

void UIGrowthHistory::Initialize() {
  UIPanel::Initialize();
  _NormalGrowthButton.SetListener([this] { ListingNormalGrowth(); });
  _SpecialGrowthButton.SetListener([this] { ListingSpecialGrowth(); });
  _BackButton.SetListener([this] { Back(); });
  _BackgroundButton.SetListener([this] { Back(); });
}

void UIGrowthHistory::OnShown() {
  // The popup opens on the common tab, whichever one was showing when it closed.
  isNormalGrowthView = true;
  Refresh();
}

void UIGrowthHistory::Refresh() {
  RefreshCells();
  RefreshButtonStates();
}

void UIGrowthHistory::RefreshCells() {
  Utilities::ClearChildObject(_ContentTransform, 0);
  const auto& rows = DataManager::getInstance()._DicGrowthData;
  for (const int entry : GameDataManager::getInstance()._Growth) {
    // Skips entries of the other kind: a special entry on the common tab compares true with true,
    // a common one on the special tab false with false.
    if (GrowthData::IsSpecial(entry) == isNormalGrowthView) continue;
    // An entry without a table row gets no cell, so the notice below can show even when the save
    // holds entries.
    if (const GrowthData* row = rows.Find(entry))
      Spawn<UIGrowthHistoryCell>(_ContentTransform, "GrowthHistoryCell").Initialize(*row);
  }
  // Counting children works only if the old cells left the node at once when they were cleared
  // above.
  _GrowthEmptyText.node().SetShown(_ContentTransform.ChildCount() == 0);
}

void UIGrowthHistory::RefreshButtonStates() {
  _NormalGrowthButton.SetSelected(isNormalGrowthView);
  _SpecialGrowthButton.SetSelected(!isNormalGrowthView);
  _NormalGrowthButton.label.color = _GrowthButtonTextColors[isNormalGrowthView ? 1 : 0];
  _SpecialGrowthButton.label.color = _GrowthButtonTextColors[isNormalGrowthView ? 0 : 1];
}

void UIGrowthHistory::ListingNormalGrowth() {
  // A tap on the open tab would rebuild the same list, so it is ignored.
  if (isNormalGrowthView) return;
  isNormalGrowthView = true;
  RefreshCells();
  RefreshButtonStates();
}

void UIGrowthHistory::ListingSpecialGrowth() {
  if (!isNormalGrowthView) return;
  // The flag has to change before the two refreshes, which both read it.
  isNormalGrowthView = false;
  RefreshCells();
  RefreshButtonStates();
}

void UIGrowthHistory::Back() { UIManager::getInstance().ReturnAddedPanel(); }

}  // namespace pellido
