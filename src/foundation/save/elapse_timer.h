// Named stopwatches on server time that survive restarts: each is its start, kept in the hashed preference store.
// The energy refill counts on the one named "AP".
#pragma once

#include <string>

#include "engine/time/date_time.h"

namespace pellido {

class ElapseTimer {
 public:
  static constexpr const char* TIMER_KEY = "TIMER_";
  static constexpr const char* kTimerPattern = "yyyy/MM/dd HH:mm:ss";

  static void Add(const std::string& name);
  static void Remove(const std::string& name);
  static bool HasKey(const std::string& name);
  // 0 without a timer; whole seconds since its start, truncated toward zero, which may be negative.
  static int GetPassedSeconds(const std::string& name);
  // From now on the timer reads `sec`.
  static void SetPassedSeconds(const std::string& name, int sec);
  // Moves the start `sec` seconds earlier, starting the timer now when there is none.
  static void AddPassedSeconds(const std::string& name, int sec);
  static engine::TimeSpan CalculatePassedSeconds(const std::string& startTimeStr);
  static std::string GetTimerKeyString(const std::string& name) { return TIMER_KEY + name; }
};

}  // namespace pellido
