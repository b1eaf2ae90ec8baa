/*
 * Builds the node tree of the skin panel and of one cell in its strip, with fixed positions and
 * sizes. BuildSkinPanelView adds the shared tabs, the stage with its animated figure, the texts,
 * four bullet slots, the wear button and the strip, then hands back the widgets a caller has to
 * fill or listen to. Nothing here sets a skin's texts or reacts to a click. Where pieces overlap,
 * the order of siblings decides which one covers the other.
 */
#include "lobby/equipment/character_layout.h"
#include "lobby/skins/ui_skin_panel.h"

namespace pellido {
namespace {

constexpr Vec2 kCellSize{210, 270};
constexpr float kCellFigureScale = 0.42f;
// Wider than a cell: at full scale a 210 wide cell leaves 26 units to its neighbour.
constexpr float kStripPitch = 236;
constexpr float kStripY = -560;
constexpr float kStripHeight = 300;
constexpr float kCountY = 610;
constexpr float kFigureFeetY = 90;
constexpr float kFigureScale = 1.35f;
constexpr float kTitleY = 20;
constexpr float kDescY = -62;
constexpr float kAbilityY = -134;
constexpr float kBulletsY = -214;
constexpr Vec2 kBulletSize{92, 92};
constexpr float kWearY = -318;
// The order here is the order of the slots from left to right.
constexpr eBulletSkin kShownBullets[] = {eBulletSkin::Bullet, eBulletSkin::SpecialBullet, eBulletSkin::Stethoscope,
                                         eBulletSkin::MedicalScissor};

const TextStyle kDesc = TextStyles::BodyLight.Sized(34).Aligned(Anchor::Centre);
const TextStyle kAbility = TextStyles::BodyLight.Sized(34).Aligned(Anchor::Centre).Colored(Palette::Mint).Bold();

}  // namespace

UISkinCell::UISkinCell()
    : _Button(node().Add<UIButton>()),
      _Alert(node().Add<UIAlert_Character_SkinNew>(Kit::AddDot(node(), {-18, -18}))),
      _Figure(node().AddChild("Figure").Add<Skeleton>("pellido", kCellFigureScale)),
      _Lock(Kit::AddPicture(node(), "Lock", "icon/lock", {0, -20}, {84, 84}).node()) {
  node().size = kCellSize;
  Image& ring = Kit::AddPicture(node(), "Ring", "skin/cell_ring", {}, kCellSize);
  // The plate fills the cell, so the ring shows only because its negative insets take it 10 units
  // past each side.
  ring.node().Fill(Edges::All(-10)).SetSiblingIndex(0);
  ring.node().Hide();
  Image& plate = node().AddChild("Plate").Fill().Add<Image>("skin/cell");
  plate.node().SetSiblingIndex(1);
  _Figure.node().Place(Anchor::Bottom, {0, 36}, {});
  _Figure.unscaledTime = true;
  _Lock.MoveToFront();
  // Must follow the lock's move, since the node moved last ends up in front.
  _Alert.node().Find("Dot")->MoveToFront();  // the badge over everything
}

UISkinPanelView BuildSkinPanelView(Node& root) {
  Kit::AddBackdrop(root, Color::Hex(0x4A2E6E));
  CharacterTabs tabs = AddCharacterTabs(root, CharacterTabs::Skin);
  Text& count =
      Kit::AddLabel(root, "Count", TextStyles::Number.Sized(42).Aligned(Anchor::Left), {-180, kCountY}, {640, 70});
  Node& stage = root.AddChild("Stage", {0, kFigureFeetY});
  Kit::AddPicture(stage, "Floor", "equipment/stage", {0, 10}, {560, 130});
  Skeleton& figure = stage.AddChild("Pellido").Add<Skeleton>("pellido", kFigureScale);
  figure.unscaledTime = true;
  Kit::AddSparkles(stage, {0, 260}, {520, 420}, 3);

  Text& title = Kit::AddLabel(root, "Title", TextStyles::Title.Sized(56), {0, kTitleY}, {900, 80});
  Text& desc = Kit::AddLabel(root, "Desc", kDesc, {0, kDescY}, {920, 90});
  Text& ability = Kit::AddLabel(root, "Ability", kAbility, {0, kAbilityY}, {920, 56});

  Node& bullets = root.AddChild("Bullets", {0, kBulletsY});
  std::vector<UIBulletSkin*> views;
  // Centres exactly four slots: -92 * 1.5 - 36 = -174, and steps of 92 + 24 = 116 give -174, -58,
  // 58 and 174. The 36 is one and a half gaps, so another count or gap needs a new start.
  const float first = -kBulletSize.x * 1.5f - 36;
  for (size_t i = 0; i < std::size(kShownBullets); ++i) {
    Node& slot = Kit::AddPlate(bullets, Format("Bullet{0}", i), Kit::Surface::Shade,
                               {first + (kBulletSize.x + 24) * static_cast<float>(i), 0}, kBulletSize)
                     .node();
    views.push_back(&slot.AddChild("View").Fill(Edges::All(10)).Add<UIBulletSkin>(kShownBullets[i]));
  }
  ThemedButton& wear = Kit::AddButton(root, "Wear", Tone::Sun, {0, kWearY}, {400, 124}, "System/Change_Clothes");

  // Added before the strip so that it lies behind it.
  Kit::AddPlate(root, "StripWell", Kit::Surface::Shade, {0, kStripY}, {1080, kStripHeight + 20});
  Node& stripNode = root.AddChild("Strip", {0, kStripY}, {1080, kStripHeight});
  SnapView& strip = stripNode.Add<SnapView>(kStripPitch);
  strip.sideScale = 0.82f;
  // The values are matched by position, so their order must follow the view's declaration.
  return {strip, title, desc, ability, count, tabs.equipment, tabs.merge, wear, bullets, std::move(views), figure};
}

}  // namespace pellido
