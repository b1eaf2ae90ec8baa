/*
 * Builds the growth screen's node tree and hands back references to the parts that the panel
 * drives. BuildGrowthPanelView lays down the backdrop, the scroll counts and the history button,
 * then has AddCell make the special place and the four common ones, returned in order of place. A
 * cell's own children come from the UIGrowthCell constructor, which sizes them by its node. No
 * growth data is read here.
 */
#include "foundation/ui/ui_alert.h"
#include "lobby/growth/ui_growth_panel.h"

namespace pellido {
namespace {

constexpr float kTitleY = 960 - Kit::kTopBarHeight - 90;
constexpr float kBarY = kTitleY - 140;
constexpr Vec2 kSpecialCell{340, 340};
constexpr Vec2 kCommonCell{300, 300};
constexpr float kSpecialY = 250;
constexpr float kCommonX = 250;
constexpr float kCommonTopY = -140;
// Common cells are 300 high, so this pitch leaves 70 between the rows for the name labels that
// hang below the cells.
constexpr float kCommonPitch = 370;
constexpr Vec2 kScrollBox{210, 96};

const TextStyle kValue = TextStyles::Number.Sized(46).Aligned(Anchor::Centre);
const TextStyle kName = TextStyles::BodyLight.Sized(34).Aligned(Anchor::Centre).Bold();

UIGrowthCell& AddCell(Node& root, int place, Vec2 at, Vec2 size) {
  // The node has its size before the component is added, because the cell's constructor reads it
  // to fit the labels and the rays.
  Node& cell = root.AddChild(Format("Place{0}", place), at, size);
  return cell.Add<UIGrowthCell>(place);
}

// The count of one kind of scroll, whose picture opens its tooltip.
UIButton& AddScrollCount(Node& root, std::string name, std::string_view icon, float x, Text*& count) {
  UIButton& button = Kit::AddTapArea(root, std::move(name), {x, kBarY}, kScrollBox);
  Node& plate = Kit::AddPlate(button.face(), "Plate", Kit::Surface::Shade, {}, kScrollBox).node();
  Kit::AddPicture(plate, "Icon", icon, {-60, 0}, {84, 84});
  count = &Kit::AddLabel(plate, "Count", TextStyles::Number.Sized(40).Aligned(Anchor::Left), {40, 0}, {110, 70});
  return button;
}

}  // namespace

UIGrowthCell::UIGrowthCell(int place)
    : _GrowthPlace(place),
      isSpecialSkillUp(place == kSpecialPlace),
      _IconImage(node().AddChild("Visual").Fill().AddChild("Icon").Add<Image>()),
      _GrowthButton(node().Add<UIButton>()),
      _GrowthText(Kit::AddLabel(node(), "Value", kValue, {}, {300, 64})),
      _NameText(Kit::AddLabel(node(), "Name", kName, {}, {340, 56})) {
  // "Visual" is child 0 because _IconImage is declared, and so initialised, before the members
  // that add the labels. Reordering those members would break this lookup.
  Node& visual = node().Child(0);
  const Vec2 size = node().size;
  Image& plate = visual.AddChild("Plate").Fill().Add<Image>(isSpecialSkillUp ? "growth/plate_special" : "growth/plate");
  // The icon already exists by now, so the plate has to be moved to the first place to lie beneath
  // it.
  plate.node().SetSiblingIndex(0);
  Node& flash = visual.AddChild("Flash").Fill(Edges::All(-30));
  Kit::AddRays(flash, {}, size.x * 1.5f, Palette::Sun.WithAlpha(0.8f));
  visual.Add<Animator>("growth_cell");
  _IconImage.node().Place(Anchor::Centre, {0, 18}, {128, 128});
  _GrowthText.node().Place(Anchor::Bottom, {0, 50}, {size.x - 40, 64});
  _NameText.node().Place(Anchor::Bottom, {0, -34}, {size.x + 60, 56});
  // Lit while the place's next level is affordable; the places' kinds follow the growth tab's.
  AddAlert<UIAlert>(node(), {-24, -24}, static_cast<eAlert>(static_cast<int>(eAlert::Ability_LobbyBar) + place));
}

UIGrowthPanelView BuildGrowthPanelView(Node& root) {
  Kit::AddBackdrop(root, Color::Hex(0x24506E));
  Kit::AddRibbon(root, "Title", Tone::Mint, {0, kTitleY}, 760, "System/Growth_Title");
  Text* special = nullptr;
  Text* normal = nullptr;
  UIButton& specialScroll = AddScrollCount(root, "SpecialScroll", "item/scroll_special_skill_up", 180, special);
  UIButton& normalScroll = AddScrollCount(root, "NormalScroll", "item/scroll_normal_skill_up", 410, normal);
  ThemedButton& history =
      Kit::AddButton(root, "History", Tone::Sky, {-300, kBarY}, {360, 110}, "System/Growth_History");
  history.label.style.size = 38;

  std::vector<UIGrowthCell*> cells;
  Kit::AddPicture(root, "Glow", "ui/rays", {0, kSpecialY + 20}, {620, 620}).color = Palette::Violet.WithAlpha(0.35f);
  cells.push_back(&AddCell(root, UIGrowthCell::kSpecialPlace, {0, kSpecialY}, kSpecialCell));
  for (int place = 2; place <= 5; ++place) {
    // Two columns, filled row by row: places 2 and 3 stand left and right at y -140, places 4 and
    // 5 at -140 - 370 = -510.
    const int i = place - 2;
    const Vec2 at{i % 2 == 0 ? -kCommonX : kCommonX, kCommonTopY - kCommonPitch * static_cast<float>(i / 2)};
    cells.push_back(&AddCell(root, place, at, kCommonCell));
  }
  return {std::move(cells), history, specialScroll, normalScroll, *special, *normal};
}

}  // namespace pellido
