// An idle tap hint: a finger that appears after a while without a tap and goes away at the next release. It works by
// itself whenever its node is shown, and starts over at each showing.
#pragma once

#include "foundation/engine.h"

namespace pellido {

class UITapFinger : public Component {
 public:
  static constexpr float kReadySeconds = 5;
  static constexpr float kPressDistance = 26;  // how far the finger dips towards what it points at
  static constexpr float kPressSeconds = 0.45f;

  UITapFinger();

  Node& _TapFinger;

 private:
  void OnShown() override;
  Routine WaitForIdle(float readyDuration, float timer);
  void ShowFinger();
  void HideFinger();

  Tween press_;
};

}  // namespace pellido
