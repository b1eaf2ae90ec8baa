// One slot of the board's germ strip: an empty jar until its germ is dug out, then the germ's face. A tap on it opens
// the stage's reward list.
#pragma once

#include "foundation/ui/kit.h"
#include "foundation/ui/ui_cell.h"

namespace pellido {

class UIEventRewardBoxCell : public UICell {
 public:
  static constexpr Vec2 kSize{96, 96};

  UIEventRewardBoxCell()
      : _Button(Kit::AddTapArea(node(), "Button", {}, kSize)),
        _EnemyIcon(Kit::AddPicture(_Button.face(), "Enemy", "event/reward_box_germ_1", {}, kSize - Vec2{8, 8})) {
    node().Sized(kSize);
    // The jar goes under the germ.
    Kit::AddPicture(_Button.face(), "Slot", "event/reward_box_slot", {}, kSize).node().SetSiblingIndex(0);
  }

  UIButton& _Button;
  Image& _EnemyIcon;
};

}  // namespace pellido
