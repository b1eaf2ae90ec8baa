// One sub-ability line of the equipment detail: an icon in the colour of the grade that unlocks it, the lock over it,
// and the explanation in the locked or unlocked style.
#pragma once

#include "foundation/engine.h"

namespace pellido {

class UISubAbility : public Component {
 public:
  UISubAbility();

  Image& _IconImage;
  Image& _LockImage;
  Text& _LockText;
  Text& _ExplainText;

  void SetCell(int grade, int index, bool isLock);
};

}  // namespace pellido
