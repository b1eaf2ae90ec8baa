// Makes the Slider on its node click when it is touched.
#pragma once

#include "foundation/ui/ui_button.h"

namespace pellido {

class UISlider : public Component {
 public:
  UISlider() {
    node().Get<Slider>()->onPress.Connect(*this, [] { PlayClickFeedback(); });
  }
};

}  // namespace pellido
