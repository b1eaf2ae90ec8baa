// The soak's shared pieces. Every case runs in a child process of its own, so that a crash, a sanitizer's report or
// a hang still names the seed that repeats it, and a killed save is a real killed process.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <random>
#include <stdexcept>
#include <string>

#include "support/driver.h"

namespace pellido::soak {

// What a case has put the game through, added up over the whole soak.
struct Tally {
  int64_t frames = 0, kills = 0, damaged = 0, deadEndChecks = 0, cases = 0;
  Tally& operator+=(const Tally& other);
};

// A fault the soak found; the case ends and the seed is printed with this.
struct Finding : std::runtime_error {
  using std::runtime_error::runtime_error;
};

using Random = std::mt19937_64;
inline int Roll(Random& random, int low, int high) { return std::uniform_int_distribution(low, high)(random); }
inline float RollFloat(Random& random, float low, float high) {
  return std::uniform_real_distribution(low, high)(random);
}
inline bool Chance(Random& random, double p) { return std::bernoulli_distribution(p)(random); }

// The real game on a data folder that the caller names, so that a later process may start on it again.
class FolderGame : public Driver {
 public:
  FolderGame(uint64_t seed, std::filesystem::path folder, DateTime now = kTestStart);
  ~FolderGame() override { DropApp(); }

  void Relaunch();
  // Frames played by this game's apps so far.
  int64_t Frames() const;

 private:
  void Launch();

  std::filesystem::path folder_;
  int64_t earlierFrames_ = 0;
};

// Real start-up as a guest past the first story, into the lobby with its first-visit screens closed.
void EnterLobbyAsGuest(Driver& game);
// Gear, floors, money and growth such as a long-time player has, saved as the game saves.
void MakeRich();
// The 16 account blocks as the running game holds them, in column order.
std::vector<std::string> AccountBlocks();

// Damage as a disk, a network or a careless hand does it: cut short, a byte changed, a piece lost or doubled, a
// value of another kind, or a plausible text of its own.
std::string Damage(std::string text, Random& random);
// A reply body, mostly JSON, that no request expects.
std::string DamagedJson(Random& random);

// The failures a logged line may tell of that are faults whatever the soak did.
void CheckLog(const Driver& game);

// A forked process of the soak's own, which speaks to its parent through a pipe.
struct ChildProcess {
  int pid;
  int output;  // the read end, for the parent
};
// Forks a process that runs `child` with the write end of the pipe and exits with the status that it returns.
ChildProcess StartChild(const std::function<int(int output)>& child);

// Runs `play` in a child process and adds its tally. False, with the seed and the reason printed, if it failed.
bool RunCase(const std::string& part, uint64_t seed, const std::function<void(Tally&)>& play, Tally& total,
             int timeoutSeconds);

// --- The parts, each a case of a seed
void PlayRandomly(uint64_t seed, bool fromRichSave, int64_t frames, Tally& tally);
void KillWhileSaving(uint64_t seed, int kills, Tally& tally);
void DamageInput(uint64_t seed, int inputs, Tally& tally);
void StartSecondCopy();

}  // namespace pellido::soak
