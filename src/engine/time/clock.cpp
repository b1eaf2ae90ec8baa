/*
 * Reads the system's time and zone offset and converts both to ticks.
 */
#include "engine/time/clock.h"

#include <chrono>
#include <ctime>

namespace engine {

DateTime SystemClock::UtcNow() const {
  using Ticks = std::chrono::duration<int64_t, std::ratio<1, TimeSpan::kSecond>>;
  const auto sinceEpoch = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
  return DateTime::From(1970, 1, 1) + TimeSpan{sinceEpoch.count()};
}

TimeSpan SystemClock::UtcOffset() const {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  // Fills tm_gmtoff with seconds east of UTC, including any daylight saving in force now: UTC+9
  // gives 32400.
  localtime_r(&now, &local);
  return {local.tm_gmtoff * TimeSpan::kSecond};
}

}  // namespace engine
