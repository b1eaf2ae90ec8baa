#include "battle/run/touch_manager.h"

namespace pellido {

void TouchManager::ResetTouch() {
  _IsTouch = false;
  _TouchTime = 0;
}

// The values are cleared only in the step after the release, so the frame of the release can still read how long
// the hold was.
Routine TouchManager::TrackTouch() {
  ResetTouch();
  bool wasHeld = false;
  while (true) {
    co_await PhysicsStep();
    if (!wasHeld) ResetTouch();
    wasHeld = Input().IsPointerDown();
    if (wasHeld) {
      _IsTouch = true;
      _TouchTime += Time().unscaledDelta;
    }
  }
}

}  // namespace pellido
