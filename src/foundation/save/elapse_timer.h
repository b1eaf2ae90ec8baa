// Named start times kept on the device and measured on the game's clock: the energy refill runs on "AP".
#pragma once

#include <string_view>

namespace pellido::ElapseTimer {

bool HasTimer(std::string_view name);
// Whole seconds since the timer's start; 0 when there is none.
double GetPassedSeconds(std::string_view name);
// Starts the timer so that it has passed `seconds` now.
void SetPassedSeconds(std::string_view name, double seconds);
// Moves the start back by `seconds` (later when negative).
void AddPassedSeconds(std::string_view name, double seconds);
void DeleteTimer(std::string_view name);

}  // namespace pellido::ElapseTimer
