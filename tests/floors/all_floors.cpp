// Every floor played once to its result by the bot, with the kit that a player has built up by then: a new save on the
// first floors, upgrades by floor 10 and top equipment by the last. Each floor prints one line. Far too long for the
// suite, so it is a program of its own: scripts/allfloors runs it, in a few processes at once.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "support/floor_run.h"

namespace pellido {
namespace {

constexpr int kLastFloor = 60;

// The kit of floor 10's balance test and of floor 60's, and a new save up to floor 3; in between, each of grade,
// level and growth step climbs evenly.
Loadout LoadoutFor(int floor) {
  constexpr int kLastNewSave = 3, kUpgradedFloor = 10;
  const auto between = [](const Loadout& from, const Loadout& to, double t) {
    const auto mix = [t](int a, int b) { return static_cast<int>(std::lround(a + (b - a) * t)); };
    return Loadout{mix(from.grade, to.grade), mix(from.level, to.level), mix(from.growthStep, to.growthStep)};
  };
  if (floor <= kLastNewSave) return kNewSave;
  if (floor <= kUpgradedFloor)
    return between(kNewSave, kUpgraded, double(floor - kLastNewSave) / (kUpgradedFloor - kLastNewSave));
  return between(kUpgraded, kTopEquipment, double(floor - kUpgradedFloor) / (kLastFloor - kUpgradedFloor));
}

class AllFloorsTest : public testing::TestWithParam<int> {};

TEST_P(AllFloorsTest, EndsWithoutAnError) {
  const int floor = GetParam();
  // Another PELLIDO_SEED plays every floor another way; PELLIDO_KIT_LAG=N with the kit of N floors before, to see
  // where it falls short.
  const char *seed = std::getenv("PELLIDO_SEED"), *lag = std::getenv("PELLIDO_KIT_LAG");
  const Loadout loadout = LoadoutFor(std::max(1, floor - (lag ? std::stoi(lag) : 0)));
  const FloorOutcome outcome = PlayFloor((seed ? std::stoull(seed) : 1000) + floor, floor, loadout);
  std::printf("floor %2d  kit %2d/%3d/%2d  %s\n", floor, loadout.grade, loadout.level, loadout.growthStep,
              Describe(outcome).c_str());
  std::fflush(stdout);
  EXPECT_FALSE(outcome.isTimedOut);
}

INSTANTIATE_TEST_SUITE_P(Floors, AllFloorsTest, testing::Range(1, kLastFloor + 1));

}  // namespace
}  // namespace pellido
