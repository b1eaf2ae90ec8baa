// One floor's picture card: the ailment, its number, and marks for a locked floor and for one with a story.
#pragma once

#include "foundation/data/data_manager.h"
#include "foundation/ui/ui_alert.h"
#include "foundation/ui/ui_cell.h"

namespace pellido {

class UIFloorCell : public UICell {
 public:
  UIFloorCell();

  FloorInfoData _FloorData;
  bool _IsLock = false;   // above the unlocked floor
  bool _IsClear = false;  // below it
  Text& _FloorIndex;
  Image& _BackgroundImage;
  Image& _SpriteImage;
  Node& _Lock;
  Node& _Story;
  UIAlert_Home_FloorSelect& _Alert;  // on the floor that has just reached its opening date

  void SetFloor(const FloorInfoData& data);
  void Refresh();
};

}  // namespace pellido
