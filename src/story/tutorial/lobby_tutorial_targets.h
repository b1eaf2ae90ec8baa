// The controls of the lobby's screens that the growth and equipment-box tutorials point at. They are looked up on the
// screens when a tutorial begins; the screens live as long as the main scene.
#pragma once

#include "foundation/ui/ui_button.h"

namespace pellido {

struct LobbyTutorialTargets {
  static constexpr int kEquipmentParts = 6;

  // Growth.
  Handle<Node> _GrowthLobbyBarObject;
  Handle<Node> _GrowthButtonObject;  // the common-attack place
  Handle<Node> _GrowthTooltipObject;
  Handle<Node> _GrowthUpgradeObject;  // holds the tooltip's purchase button
  // Equipment box.
  Handle<Node> _ShopLobbyBarObject;
  Handle<ScrollView> _ShopScrollRect;
  Handle<Node> _NormalBoxObject;
  Handle<Node> _NormalBoxCanvas;
  Handle<Node> _NormalBoxButtonObject;
  Handle<Node> _EquipmentEffeectSkipObject;
  Handle<Node> _EquipmentLobbyBarObject;
  Handle<Node> _EquipmentSelectObject;  // the detail screen's equip button
  Handle<ScrollView> _EquipmentSelectScrollRect;
  std::array<Handle<Node>, kEquipmentParts> _EquipmentSelectCellCanvas;  // part - 1

  static LobbyTutorialTargets Find();
};

// The button on a target, switched on or off; a themed one shows it.
void SwitchButton(const Handle<Node>& target, bool isOn);

}  // namespace pellido
