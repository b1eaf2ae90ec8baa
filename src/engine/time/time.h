// Frame time. Scaled time drives play and can be slowed or frozen; unscaled time keeps screens moving meanwhile.
#pragma once

#include <cstdint>

namespace engine {

inline constexpr float kPhysicsStep = 1.f / 60.f;
// A longer frame is played as this long, so that nothing overshoots after a stall.
inline constexpr float kMaxFrameTime = 2 * kPhysicsStep;
// Absorbs float error in sums of frame times, so that 0.25 s is always 15 frames.
inline constexpr double kTimeTolerance = 1e-5;

struct FrameTime {
  float scale = 1;
  float delta = 0;  // scaled; the step length while a physics step runs
  float unscaledDelta = 0;
  double now = 0;  // scaled seconds since the app started
  double unscaledNow = 0;
  uint64_t frame = 0;
  uint64_t physicsSteps = 0;

  float Delta(bool unscaled) const { return unscaled ? unscaledDelta : delta; }
};

// The running app's frame time.
FrameTime& Time();

}  // namespace engine
