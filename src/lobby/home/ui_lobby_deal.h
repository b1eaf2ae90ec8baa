// One timed deal on the lobby's right column: its picture and the time left, and a tap opens it.
#pragma once

#include "foundation/ui/ui_button.h"

namespace pellido {

class UILobbyDeal : public Component {
 public:
  // Under an hour left, the countdown turns red.
  static constexpr Color kUrgentColor{1, 0.28235295f, 0.26666668f, 1};

  UILobbyDeal();

  int _ProductId = 0;
  Image& _IconImage;
  Text& _TimerText;
  UIButton& _OpenButton;

  void SetProduct(int productId, const Sprite* icon);
  void OpenProduct();
};

}  // namespace pellido
