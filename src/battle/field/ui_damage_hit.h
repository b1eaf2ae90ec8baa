// One floating number over a unit, or "MISS": it rises half a unit, fades and goes back to the pool.
#pragma once

#include "foundation/ui/ui_cell.h"

namespace pellido {

class UIDamageHit : public UICell {
 public:
  UIDamageHit();

  Text& _DamageHitText;

  void SetDamageHit(Vec2 position, const std::string& msg, int size);
};

}  // namespace pellido
