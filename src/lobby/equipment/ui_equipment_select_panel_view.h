// The equipment screen's layout: the character tabs, Pellido on a stage between the six slots, the two totals and the
// grid of owned pieces. UIEquipmentSelectPanel wires it up; nothing here acts.
#pragma once

#include "foundation/ui/kit.h"

namespace pellido {

class UIEquipmentSelectCell;

struct UIEquipmentSelectPanelView {
  std::vector<UIEquipmentSelectCell*> slots;
  ScrollView& list;
  Text& empty;
  Text& count;
  Text& atk;
  Text& hp;
  ThemedButton& sort;
  Tab& merge;
  Tab& skins;
  Skeleton& figure;
};

UIEquipmentSelectPanelView BuildEquipmentSelectPanelView(Node& root);

}  // namespace pellido
