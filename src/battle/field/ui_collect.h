// A pickup's icon on the screen, which the HUD flies from where the pickup was to the counter that it fills.
#pragma once

#include "foundation/save/item.h"
#include "foundation/ui/ui_cell.h"

namespace pellido {

class UICollect : public UICell {
 public:
  static constexpr Vec2 kSize{96, 96};

  UICollect();

  Image& _Icon;

  void SetCell(const Sprite* icon);
};

}  // namespace pellido
