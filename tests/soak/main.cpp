// pellido-soak: the game put through long random play, killed saves and damaged input. Without --seconds it runs
// a short form on fixed seeds; with it, fresh seeds round after round until the time is up.
#include <CLI/CLI.hpp>
#include <chrono>

#include "soak/soak.h"

namespace pellido::soak {
namespace {

// How much work one case does. DamageInput splits inputsPerCase between saved blocks and table
// rows, so 400 means 200 of each.
struct Budget {
  int64_t framesPerPlay;
  int killsPerCase, inputsPerCase;
};
constexpr Budget kShort{12'000, 6, 400}, kLong{60'000, 25, 2'500};

struct Part {
  std::string name;
  std::function<void(uint64_t seed, const Budget&, Tally&)> run;
  int timeoutSeconds;
};

// The order here decides which seed a part gets: a short run of all five hands out seeds 1 to 5
// from top to bottom, so a part put in the middle shifts the seeds of those after it.
const std::vector<Part>& Parts() {
  static const std::vector<Part> parts{
      {"play-new",
       [](uint64_t seed, const Budget& budget, Tally& tally) {
         PlayRandomly(seed, false, budget.framesPerPlay, tally);
       },
       3600},
      {"play-rich",
       [](uint64_t seed, const Budget& budget, Tally& tally) { PlayRandomly(seed, true, budget.framesPerPlay, tally); },
       3600},
      {"kills",
       [](uint64_t seed, const Budget& budget, Tally& tally) { KillWhileSaving(seed, budget.killsPerCase, tally); },
       3600},
      {"damage",
       [](uint64_t seed, const Budget& budget, Tally& tally) { DamageInput(seed, budget.inputsPerCase, tally); }, 3600},
      {"second-copy", [](uint64_t, const Budget&, Tally&) { StartSecondCopy(); }, 120},
  };
  return parts;
}

}  // namespace
}  // namespace pellido::soak

int main(int argc, char** argv) {
  using namespace pellido::soak;
  int seconds = 0;
  // Optional rather than 0 for "not given", so that 0 can itself be repeated as a seed.
  std::optional<uint64_t> seed;
  std::string only;
  CLI::App options("Soaks the game: random play, killed saves, damaged input.", "pellido-soak");
  options.add_option("--seconds", seconds, "Play fresh seeds for this long; without it, the short fixed-seed form");
  options.add_option("--seed", seed, "Repeat one case: the seed that a failure printed");
  options.add_option("--part", only, "Only this part: play-new, play-rich, kills, damage, second-copy");
  // Returns from main at once on a bad option or on --help, before any case starts.
  CLI11_PARSE(options, argc, argv);

  const auto start = std::chrono::steady_clock::now();
  // Measured on the steady clock, so a change of the system time neither shortens nor lengthens
  // the soak.
  const auto timeUsed = [&] { return std::chrono::steady_clock::now() - start; };
  // A given seed takes the long budget even without --seconds.
  const Budget& budget = seconds > 0 || seed ? kLong : kShort;
  uint64_t nextSeed = seconds > 0 ? std::random_device()() : 1;
  Tally total;
  std::vector<std::string> failures;
  // A failure ends nothing: the soak goes on with the next seed and lists every one that failed at the end.
  do {
    for (const Part& part : Parts()) {
      if (!only.empty() && part.name != only) continue;
      // A part skipped by --part uses up no seed, so "--part kills" alone starts at seed 1 in the
      // short form. With --seed, every part that runs gets that same seed.
      const uint64_t caseSeed = seed.value_or(nextSeed++);
      fmt::print(stderr, "soak: {} seed {}\n", part.name, caseSeed);
      const auto play = [&](Tally& tally) { part.run(caseSeed, budget, tally); };
      if (!RunCase(part.name, caseSeed, play, total, part.timeoutSeconds))
        failures.push_back(fmt::format("--part {} --seed {}", part.name, caseSeed));
      // Looked at only between cases: one that has begun runs to its end, so the total can pass
      // --seconds. The loop condition then ends the rounds too.
      if (seconds > 0 && timeUsed() > std::chrono::seconds(seconds)) break;
    }
  } while (!seed && seconds > 0 && timeUsed() < std::chrono::seconds(seconds));
  const bool passed = failures.empty();

  // The summary goes to standard output, apart from the progress lines on standard error.
  fmt::print("soak: {} cases, {} frames, {} kills, {} damaged inputs, {} dead-end checks, {} s: {}\n", total.cases,
             total.frames, total.kills, total.damaged, total.deadEndChecks,
             std::chrono::duration_cast<std::chrono::seconds>(timeUsed()).count(), passed ? "ok" : "FAILED");
  for (const std::string& failure : failures) fmt::print("soak: repeat with scripts/soak {}\n", failure);
  return passed ? 0 : 1;
}
