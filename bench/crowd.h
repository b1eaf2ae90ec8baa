// The yardstick for collisions: a crowd of circles pressing on the centre while shots fly through it.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/math.h"

namespace bench {

inline constexpr float kCrowdRadius = 0.3f;
inline constexpr float kShotRadius = 0.2f;
inline constexpr int kShotCount = 300;

engine::Vec2 CrowdStart(int index);
// Where a member of the crowd walks to in one step.
engine::Vec2 Pressed(engine::Vec2 position);
engine::Vec2 ShotPosition(int index, int step);

// The median time of `work` in milliseconds, once the crowd has packed. `prepare` runs before each step, untimed.
double MedianStep(const std::function<void(int step)>& prepare, const std::function<void()>& work);
// Box2D's step alone, contact events included.
double Box2dStepMilliseconds(int crowdSize);

}  // namespace bench
