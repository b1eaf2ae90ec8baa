// A pickup's picture flying from where it was collected to the HUD. Pooled; the HUD returns it when it lands.
#pragma once

#include "foundation/data/floor_data.h"
#include "foundation/save/item.h"
#include "foundation/ui/ui_cell.h"

namespace pellido {

class UIIcon;

class UICollect : public UICell {
 public:
  static constexpr Vec2 kSize{84, 84};

  UICollect();

  UIIcon& _ItemIcon;

  // A taken cell under `parent`, at a point of that canvas.
  static UICollect& Create(Node& parent, Vec2 screenPoint);

  void SetCell(eItem type, int index);
  void SetCell(eDropItem type);
};

}  // namespace pellido
