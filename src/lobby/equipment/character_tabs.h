// The header that the three character screens share: equipment, skins and merge side by side, the current one lit.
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

}  // namespace pellido
