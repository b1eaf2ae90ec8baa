// A seedable random source that gives the same draws with every compiler and standard library.
#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

#include "engine/core/math.h"

namespace engine {

class Random {
 public:
  explicit Random(uint64_t seed) : state_(seed) {}

  // The maximum is excluded; equal bounds give that value.
  int Range(int min, int max) {
    const int64_t span = int64_t{max} - min;
    if (span == 0) return min;
    const auto step = static_cast<int64_t>(Next() % static_cast<uint64_t>(std::abs(span)));
    return static_cast<int>(span > 0 ? min + step : min - step);
  }
  // Both ends are included.
  float Range(float min, float max) { return Lerp(min, max, Value()); }
  float Value() { return static_cast<float>(Next() >> 40) / static_cast<float>((1 << 24) - 1); }
  Vec2 Direction() { return DirectionOf(Range(0.f, 360.f)); }
  Vec2 InsideUnitCircle() {
    const Vec2 direction = Direction();
    return direction * std::sqrt(Value());
  }

  template <class List>
  void Shuffle(List& list) {
    for (int i = static_cast<int>(std::size(list)) - 1; i > 0; --i) std::swap(list[i], list[Range(0, i + 1)]);
  }

 private:
  // SplitMix64.
  uint64_t Next() {
    uint64_t z = state_ += 0x9E3779B97F4A7C15;
    z = (z ^ z >> 30) * 0xBF58476D1CE4E5B9;
    z = (z ^ z >> 27) * 0x94D049BB133111EB;
    return z ^ z >> 31;
  }

  uint64_t state_;
};

// The running app's source for everything that decides play.
Random& Rng();
// A second stream for sparks and shakes, so that changing an effect never changes a run.
Random& EffectRng();

}  // namespace engine
