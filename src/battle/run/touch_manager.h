// Times how long the pointer is held, to tell a tap from a long press.
#pragma once

#include "foundation/singleton.h"

namespace pellido {

class TouchManager : public Singleton<TouchManager> {
 public:
  static constexpr float kLongTouch = 0.5f;

  bool _IsTouch = false;
  float _TouchTime = 0;

  bool _IsTouchLong() const { return _TouchTime > kLongTouch + kTimeTolerance; }
  // Both are true only in the frame of the release.
  bool IsTouchLong() const { return Input().WasReleased() && _IsTouchLong(); }
  bool IsTouchShort() const { return Input().WasReleased() && !_IsTouchLong(); }
  void ResetTouch();

 private:
  void OnShown() override { Start(TrackTouch()); }
  Routine TrackTouch();
};

}  // namespace pellido
