#include "story/tutorial/ui_tap_finger.h"

namespace pellido {
namespace {

constexpr Vec2 kFingerSize{150, 188};
// The fingertip is the picture's top left; the picture hangs below and to the right of the point it shows.
constexpr Vec2 kFingerOffset{48, -100};

}  // namespace

UITapFinger::UITapFinger() : _TapFinger(node().AddChild("Finger", kFingerOffset, kFingerSize)) {
  _TapFinger.Add<Image>("tutorial/finger");
  _TapFinger.blocksInput = false;
  node().blocksInput = false;
  _TapFinger.Hide();
}

void UITapFinger::OnShown() {
  HideFinger();
  Start(WaitForIdle(kReadySeconds, kReadySeconds));
}

// The hint measures the player's idleness, so it keeps real time even while play is slowed or frozen.
Routine UITapFinger::WaitForIdle(float readyDuration, float timer) {
  while (true) {
    co_await NextFrame();
    timer -= Time().unscaledDelta;
    if (Input().WasReleased()) {
      timer = readyDuration;
      HideFinger();
    }
    if (timer <= 0 && !_TapFinger.IsShownSelf()) ShowFinger();
  }
}

void UITapFinger::ShowFinger() {
  _TapFinger.position = kFingerOffset;
  _TapFinger.Show();
  press_.Kill();
  press_ = MoveTo(_TapFinger, kFingerOffset + Vec2{-kPressDistance, kPressDistance} * 0.7f, kPressSeconds)
               .Eased(Ease::InOutQuad)
               .Looped(kLoopForever, LoopMode::Yoyo)
               .Unscaled();
}

void UITapFinger::HideFinger() {
  press_.Kill();
  _TapFinger.Hide();
}

}  // namespace pellido
