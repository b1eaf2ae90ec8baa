/*
 * Keeps a stopwatch as the text of its start time, so nothing has to run while it counts: reading
 * one subtracts the stored start from server now. Setting or adding passed time rewrites the
 * start, and removing the entry ends the timer.
 */
#include "foundation/save/elapse_timer.h"

#include <limits>

#include "foundation/save/daily_time_manager.h"
#include "services/preferences/preference_store.h"

namespace pellido {
namespace {

using services::HashedPrefs;

// No entry and an unreadable one differ: the first gives no value, so AddPassedSeconds starts from
// now, while the second gives the minimum date.
std::optional<DateTime> StartOf(const std::string& name) {
  const std::string text = HashedPrefs().GetString(ElapseTimer::GetTimerKeyString(name));
  if (text.empty()) return std::nullopt;
  return DateTime::Parse(text, ElapseTimer::kTimerPattern).value_or(DateTime{});
}

void SetStart(const std::string& name, DateTime start) {
  HashedPrefs().SetString(ElapseTimer::GetTimerKeyString(name), start.ToString(ElapseTimer::kTimerPattern));
}

DateTime WholeSeconds(DateTime time) { return {time.ticks - time.ticks % TimeSpan::kSecond}; }

}  // namespace

void ElapseTimer::Add(const std::string& name) { SetStart(name, ServerNow()); }

void ElapseTimer::Remove(const std::string& name) { HashedPrefs().DeleteKey(GetTimerKeyString(name)); }

bool ElapseTimer::HasKey(const std::string& name) { return HashedPrefs().HasKey(GetTimerKeyString(name)); }

int ElapseTimer::GetPassedSeconds(const std::string& name) {
  if (!HasKey(name)) return 0;
  // An unreadable start counts from the first day of the calendar, which is more seconds than an int holds.
  const double seconds = CalculatePassedSeconds(HashedPrefs().GetString(GetTimerKeyString(name))).TotalSeconds();
  constexpr double kMost = std::numeric_limits<int>::max(), kLeast = std::numeric_limits<int>::min();
  // Clamped while still a double, because converting a value outside the range of int is
  // undefined.
  return static_cast<int>(std::clamp(std::trunc(seconds), kLeast, kMost));
}

void ElapseTimer::SetPassedSeconds(const std::string& name, int sec) {
  // At 12:00:10.7 with `sec` 5 the start becomes 12:00:05, and a read at once gives 5.7, truncated
  // to 5.
  SetStart(name, WholeSeconds(ServerNow()) - TimeSpan{sec * TimeSpan::kSecond});
}

void ElapseTimer::AddPassedSeconds(const std::string& name, int sec) {
  const DateTime start = StartOf(name).value_or(ServerNow());
  SetStart(name, start - TimeSpan{sec * TimeSpan::kSecond});
}

TimeSpan ElapseTimer::CalculatePassedSeconds(const std::string& startTimeStr) {
  const DateTime start = DateTime::Parse(startTimeStr, kTimerPattern).value_or(DateTime{});
  return ServerNow() - start;
}

}  // namespace pellido
