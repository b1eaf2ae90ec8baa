/*
 * Builds the row of three tabs under the caller's root and lights the one for the current screen.
 * It returns references to the tabs, so that the caller can attach its own listeners; the tabs
 * must not be used after their nodes are gone.
 */
#include "lobby/equipment/character_tabs.h"

namespace pellido {
namespace {

constexpr float kTabsY = 960 - Kit::kTopBarHeight - 84;
constexpr Vec2 kTabSize{320, 124};
constexpr float kTabPitch = 340;

}  // namespace

CharacterTabs AddCharacterTabs(Node& root, CharacterTabs::eTab selected) {
  Node& row = root.AddChild("CharacterTabs", {0, kTabsY}, {1080, kTabSize.y});
  CharacterTabs tabs{Kit::AddTab(row, "Equipment", {-kTabPitch, 0}, kTabSize, "System/Equipment"),
                     Kit::AddTab(row, "Skin", {0, 0}, kTabSize, "System/Skin"),
                     Kit::AddTab(row, "Merge", {kTabPitch, 0}, kTabSize, "System/Merge")};
  tabs.equipment.SetSelected(selected == CharacterTabs::Equipment);
  tabs.skin.SetSelected(selected == CharacterTabs::Skin);
  tabs.merge.SetSelected(selected == CharacterTabs::Merge);
  return tabs;
}

}  // namespace pellido
