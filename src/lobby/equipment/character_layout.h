// The parts that the three character screens share: the header with equipment, skins and merge side by side (the
// current one lit), and the grid of owned pieces with its count and sort button.
#pragma once

#include "foundation/ui/kit.h"

namespace pellido {

struct CharacterTabs {
  enum eTab { Equipment, Skin, Merge };

  Tab& equipment;
  Tab& skin;
  Tab& merge;
};

CharacterTabs AddCharacterTabs(Node& root, CharacterTabs::eTab selected);

struct EquipmentGrid {
  ScrollView& list;  // named "List"
  Text& count;
  ThemedButton& sort;
  Text& empty;
};

// The header at headerY, and the grid from listTop down to the lobby bar.
EquipmentGrid AddEquipmentGrid(Node& root, float headerY, float listTop);

}  // namespace pellido
