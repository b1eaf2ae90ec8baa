/*
 * Builds the merge screen's nodes under a root and returns references to the parts that the panel
 * fills and wires. The target and the result stand on either side of an arrow, with the material
 * slots, the two merge buttons and the list below them. The slots are built once at three evenly
 * spaced places; LayOutMergeSlots shifts them later to suit a grade.
 */
#include "lobby/equipment/character_layout.h"
#include "lobby/equipment/ui_equipment_merge_panel.h"

namespace pellido {
namespace {

constexpr float kTargetY = 500;
constexpr float kTargetX = 270;
constexpr Vec2 kBigCell{200, 200};
constexpr float kChangeY = 285;
constexpr Vec2 kChangeSize{900, 190};
constexpr float kSlotsY = 110;
constexpr float kSlotPitch = 200;
constexpr float kButtonsY = -60;
constexpr Vec2 kButtonSize{330, 124};
constexpr float kListHeaderY = -170;
constexpr float kListTop = -224;

const TextStyle kChange = TextStyles::BodyLight.Sized(36).Aligned(Anchor::Centre);

UIEquipmentSelectCell& AddBigCell(Node& root, std::string name, float x) {
  Node& holder = root.AddChild(std::move(name), {x, kTargetY}, kBigCell);
  UIEquipmentSelectCell& cell = holder.AddChild("Cell").Fill().Add<UIEquipmentSelectCell>();
  return cell;
}

}  // namespace

UIEquipmentMergePanelView BuildEquipmentMergePanelView(Node& root) {
  Kit::AddBackdrop(root, Color::Hex(0x3B3270));
  CharacterTabs tabs = AddCharacterTabs(root, CharacterTabs::Merge);

  Node& area = root.AddChild("TargetArea");
  Kit::AddPlate(area, "Plate", Kit::Surface::Shade, {0, kTargetY - 40}, {1000, 330});
  // The placeholder shares the target cell's place and size, so the two are alternatives for one
  // spot: the picture stands there while no target cell covers it.
  Image& placeholder =
      Kit::AddPicture(area, "Placeholder", "equipment/merge_placeholder", {-kTargetX, kTargetY}, kBigCell);
  UIEquipmentSelectCell& target = AddBigCell(area, "Target", -kTargetX);
  Kit::AddPicture(area, "Arrow", "equipment/merge_arrow", {0, kTargetY}, {150, 100});
  UIEquipmentSelectCell& result = AddBigCell(area, "Result", kTargetX);
  Text& change = Kit::AddLabel(area, "Change", kChange, {0, kChangeY}, kChangeSize);
  ThemedButton& info = Kit::AddIconButton(area, "MergeInfo", Tone::Sky, "icon/info", {440, kTargetY + 120}, {100, 100});

  Node& select = root.AddChild("Materials", {0, kSlotsY});
  std::array<Image*, 3> frames{};
  std::array<UIEquipmentSelectCell*, 3> cells{};
  for (int i = 0; i < 3; ++i) {
    // The starting places are x -200, 0 and 200, the same that LayOutMergeSlots gives for a count
    // of three.
    Image& frame = Kit::AddPicture(select, Format("Slot{0}", i), "equipment/material_slot",
                                   {kSlotPitch * static_cast<float>(i - 1), 0}, Kit::kItemFrameSize);
    frames[i] = &frame;
    cells[i] = &frame.node().AddChild("Cell").Fill().Add<UIEquipmentSelectCell>();
  }

  ThemedButton& merge = Kit::AddButton(root, "MergeButton", Tone::Sun, {-180, kButtonsY}, kButtonSize, "System/Merge");
  ThemedButton& mergeAll =
      Kit::AddButton(root, "MergeAllButton", Tone::Violet, {180, kButtonsY}, kButtonSize, "System/Merge_All");

  EquipmentGrid grid = AddEquipmentGrid(root, kListHeaderY, kListTop);
  // The values follow the field order of UIEquipmentMergePanelView. Several neighbours share a
  // type, such as empty and count, so swapping them would still compile and wire the wrong part.
  return {grid.list, grid.empty, grid.count, target,         placeholder, result, change, select,
          frames,    cells,      grid.sort,  tabs.equipment, tabs.skin,   info,   merge,  mergeAll};
}

void LayOutMergeSlots(const UIEquipmentMergePanelView& view, int shownCount) {
  // Half the span between the first and last shown slot, in slot steps. For two slots it is 0.5,
  // which puts them at x -100 and 100; for one it is 0. A count of 0 is laid out as 1.
  const float middle = (static_cast<float>(std::clamp(shownCount, 1, 3)) - 1) / 2;
  // Slots past the count are moved too, the third to x 300 when two are asked for. Nothing is
  // hidden here, so the caller decides which slots show.
  for (size_t i = 0; i < view.selectImages.size(); ++i)
    view.selectImages[i]->node().position.x = kSlotPitch * (static_cast<float>(i) - middle);
}

}  // namespace pellido
