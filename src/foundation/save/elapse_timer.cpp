#include "foundation/save/elapse_timer.h"

#include <map>
#include <string>

#include "foundation/engine.h"

namespace pellido::ElapseTimer {
namespace {

using Starts = std::map<std::string, DateTime, std::less<>>;

Starts& TimerStarts() { return AppState<Starts>(); }

// The device clock until the backend corrects it by the measured gap to server time.
DateTime Now() { return DeviceClock().Now(); }

}  // namespace

bool HasTimer(std::string_view name) { return TimerStarts().contains(name); }

double GetPassedSeconds(std::string_view name) {
  const auto found = TimerStarts().find(name);
  return found == TimerStarts().end() ? 0 : (Now() - found->second).TotalSeconds();
}

void SetPassedSeconds(std::string_view name, double seconds) {
  TimerStarts().insert_or_assign(std::string(name), Now().AddSeconds(-seconds));
}

void AddPassedSeconds(std::string_view name, double seconds) {
  const auto found = TimerStarts().find(name);
  if (found != TimerStarts().end()) found->second = found->second.AddSeconds(-seconds);
}

void DeleteTimer(std::string_view name) {
  const auto found = TimerStarts().find(name);
  if (found != TimerStarts().end()) TimerStarts().erase(found);
}

}  // namespace pellido::ElapseTimer
