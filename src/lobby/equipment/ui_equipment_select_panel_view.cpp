/*
 * Lays out the equipment screen under a root and returns the parts that the panel needs. Each slot
 * is a small stack of empty look, equip effect and cell, and the panel reaches the effect by its
 * place in that stack. Slots are made in part order, so a position in the returned vector also
 * tells the part.
 */
#include "lobby/equipment/ui_equipment_select_panel_view.h"

#include "lobby/equipment/character_layout.h"
#include "lobby/equipment/ui_equipment_select_cell.h"

namespace pellido {
namespace {

// Three slots on each side of Pellido, hair to accessory on the left and top to shoes on the right.
constexpr float kStageTop = 540;
constexpr float kSlotPitch = 176;
constexpr float kSlotX = 392;
constexpr float kPellidoFeetY = 130;
constexpr float kPellidoScale = 1.25f;
constexpr float kTotalsY = 36;
constexpr Vec2 kTotalSize{430, 96};
constexpr float kListHeaderY = -40;
constexpr float kListTop = -96;

const TextStyle kTotalStyle = TextStyles::Number.Sized(46).Aligned(Anchor::Left);

// The slot's parent holds the empty look first, the equip effect second and the cell last.
UIEquipmentSelectCell& AddSlot(Node& root, int index) {
  // Indices 0 to 2 go down the left side and 3 to 5 down the right. Index 4, for example, lands at
  // x 392 and y 540 - 176 = 364. An index of 6 would fall on the place of slot 3 and read past the
  // six names below.
  const bool left = index < 3;
  const Vec2 at{left ? -kSlotX : kSlotX, kStageTop - kSlotPitch * static_cast<float>(index % 3)};
  Node& slot = root.AddChild(Format("Slot{0}", index), at, Kit::kItemFrameSize);
  Image& empty = Kit::AddItemFrame(slot, "Empty", {}, Kit::kItemFrameSize, Palette::Night.WithAlpha(0.6f));
  const auto part = static_cast<eEquipmentPart>(index + 1);
  Image& ghost = empty.node().AddChild("Part").Fill(Edges::All(40)).Add<Image>();
  // The names stand in the order of the part values from 1, so part 2 takes "item/part_weapon".
  // They have to change together with that enum.
  ghost.sprite = FindSprite(Format("item/part_{0}", std::array{"hair", "weapon", "accessory", "top", "pants",
                                                               "shoes"}[static_cast<size_t>(part) - 1]));
  ghost.color = kWhite.WithAlpha(0.35f);
  // This must stay the slot's second child: the panel hides and shows it as Child(1), and a node
  // added before it would be toggled in its stead.
  Node& effect = slot.AddChild("EquipEffect").Fill(Edges::All(-40));
  Kit::AddRays(effect, {}, 320, Palette::Mint.WithAlpha(0.7f));
  Kit::AddConfetti(effect, {});
  effect.Add<Motion>(Motion::PopIn(0.3f, 0.25f));
  effect.Hide();
  return slot.AddChild("Cell").Fill().Add<UIEquipmentSelectCell>();
}

Text& AddTotal(Node& root, std::string name, std::string_view icon, float x) {
  Node& plate = Kit::AddPlate(root, std::move(name), Kit::Surface::Shade, {x, kTotalsY}, kTotalSize).node();
  // Both offsets come from the plate's width: at 430 the icon sits at x -159 and the value gets a
  // box 290 wide, moved 50 to the right to leave the icon room.
  Kit::AddPicture(plate, "Icon", icon, {-kTotalSize.x / 2 + 56, 0}, {76, 76});
  return Kit::AddLabel(plate, "Value", kTotalStyle, {50, 0}, {kTotalSize.x - 140, 80});
}

}  // namespace

UIEquipmentSelectPanelView BuildEquipmentSelectPanelView(Node& root) {
  Kit::AddBackdrop(root, Color::Hex(0x34407A));
  CharacterTabs tabs = AddCharacterTabs(root, CharacterTabs::Equipment);
  Node& stage = root.AddChild("Stage", {0, kPellidoFeetY});
  Kit::AddPicture(stage, "Floor", "equipment/stage", {0, 10}, {520, 120});
  Skeleton& figure = stage.AddChild("Pellido").Add<Skeleton>("pellido", kPellidoScale);
  figure.unscaledTime = true;
  std::vector<UIEquipmentSelectCell*> slots;
  // The panel looks up slot i for part i + 1, so the slots have to be added in rising order.
  for (int i = 0; i < kEquipmentPartCount; ++i) slots.push_back(&AddSlot(root, i));
  Text& atk = AddTotal(root, "OverallAtk", "equipment/stat_atk", -235);
  Text& hp = AddTotal(root, "OverallHp", "equipment/stat_hp", 235);

  EquipmentGrid grid = AddEquipmentGrid(root, kListHeaderY, kListTop);
  // The order follows the struct's fields. The totals share one type and so do the two tabs, so a
  // swap would compile and show attack as hit points or open the wrong screen.
  return {std::move(slots), grid.list, grid.empty, grid.count, atk, hp, grid.sort, tabs.merge, tabs.skin, figure};
}

}  // namespace pellido
