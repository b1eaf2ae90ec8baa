/*
 * Builds the tab row and the equipment list that the character screens have in common. Both
 * functions add nodes under the caller's root and hand back references to them, so the result is
 * usable only while those nodes exist. Listeners and list contents are left to the caller.
 */
#include "lobby/equipment/character_layout.h"

#include "foundation/ui/ui_alert.h"

namespace pellido {
namespace {

constexpr float kTabsY = 960 - Kit::kTopBarHeight - 84;
constexpr Vec2 kTabSize{320, 124};
constexpr float kTabPitch = 340;

constexpr int kColumns = 5;
constexpr Vec2 kCellSpacing{20, 20};
constexpr float kListBottom = -960 + Kit::kLobbyBarHeight + 16;
// Five frames with the four gaps of 20 between them, plus 32 to spare: the frame width times 5,
// plus 80, plus 32.
constexpr float kListWidth = Kit::kItemFrameSize.x * kColumns + kCellSpacing.x * (kColumns - 1) + 32;
constexpr Vec2 kSortSize{260, 92};

const TextStyle kCount = TextStyles::BodyLight.Sized(36).Aligned(Anchor::Left);

}  // namespace

CharacterTabs AddCharacterTabs(Node& root, CharacterTabs::eTab selected) {
  Node& row = root.AddChild("CharacterTabs", {0, kTabsY}, {1080, kTabSize.y});
  CharacterTabs tabs{Kit::AddTab(row, "Equipment", {-kTabPitch, 0}, kTabSize, "System/Equipment"),
                     Kit::AddTab(row, "Skin", {0, 0}, kTabSize, "System/Skin"),
                     Kit::AddTab(row, "Merge", {kTabPitch, 0}, kTabSize, "System/Merge")};
  tabs.equipment.SetSelected(selected == CharacterTabs::Equipment);
  tabs.skin.SetSelected(selected == CharacterTabs::Skin);
  tabs.merge.SetSelected(selected == CharacterTabs::Merge);
  // A piece not looked at yet, a new skin, or a piece with enough material to merge waits behind these.
  AddAlert<UIAlertOf<eAlert::Character_EquipNew>>(tabs.equipment.face(), {-10, -10});
  AddAlert<UIAlertOf<eAlert::Character_SkinNew>>(tabs.skin.face(), {-10, -10});
  AddAlert<UIAlert_Character_EquipMerge>(tabs.merge.face(), {-10, -10});
  return tabs;
}

EquipmentGrid AddEquipmentGrid(Node& root, float headerY, float listTop) {
  Node& header = root.AddChild("ListHeader", {0, headerY}, {kListWidth, 96});
  // Positions are centres: a label 320 wide at 170 from the left edge starts 10 inside it, while
  // the sort button ends flush with the right edge.
  Text& count = Kit::AddLabel(header, "Count", kCount, {-kListWidth / 2 + 170, 0}, {320, 70});
  ThemedButton& sort = Kit::AddButton(header, "Sort", Tone::Sky, {kListWidth / 2 - kSortSize.x / 2, 0}, kSortSize);
  sort.label.style.size = 38;
  const float height = listTop - kListBottom;
  // The list hangs from listTop, so its centre lies half its height below. With a top of 500 and a
  // bottom of -700, the height is 1200 and the centre -100.
  const float y = listTop - height / 2;
  Kit::AddPlate(root, "ListWell", Kit::Surface::Well, {0, y}, {kListWidth + 24, height});
  ScrollView& list =
      Kit::AddGrid(root, "List", {0, y}, {kListWidth, height - 16}, kColumns, Kit::kItemFrameSize, kCellSpacing);
  Text& empty = Kit::AddLabel(root, "Empty", TextStyles::Body.Aligned(Anchor::Centre), {0, y}, {800, 120},
                              "System/Equipment_Empty");
  return {list, count, sort, empty};
}

}  // namespace pellido
