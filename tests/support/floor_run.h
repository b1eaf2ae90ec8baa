// One run of a chosen floor, from a new guest's save wearing a loadout, played by the bot to its result: what the
// balance tests and the sweep over every floor measure.
#pragma once

#include "support/loadout.h"

namespace pellido {

struct FloorOutcome {
  bool isVictory = false, isTimedOut = false;
  float seconds = 0;
  int kills = 0, wave = 0;
  // Every error logged on the way, each also a failure of the test.
  std::vector<std::string> errors;
};

// A run that outlasts this much play, the bot dodging a boss it cannot hurt, counts as timed out and lost.
inline constexpr float kLongestRun = 15 * 60;

FloorOutcome PlayFloor(uint64_t seed, int floor, const Loadout& loadout, float longestRun = kLongestRun);
// "won in 312 s at wave 12, 840 kills", and the errors if there were any.
std::string Describe(const FloorOutcome& outcome);

}  // namespace pellido
