// A crowded frame may get faster, but never play differently: the same seed plays the same crowd, hit for hit, with
// the engine's shortcuts for speed and without them.
#include "support/crowded_run.h"

#include "support/run_bot.h"

namespace pellido {
namespace {

// Five seconds of a crowd of 300 under three weapons: where each germ stood and what it had left, second by second.
std::string PlayCrowd(uint64_t seed) {
  constexpr int kCrowd = 300, kSeconds = 5, kFramesPerSecond = 60;
  CrowdedRun run(seed, {"Bullet", "Stethoscope", "Ring"});
  std::string digest;
  for (int second = 0; second < kSeconds; ++second) {
    run.Play(kCrowd, kFramesPerSecond);
    digest += run.CrowdDigest();
  }
  run.CheckEveryWeaponFires();
  return digest + RunDigest();
}

// The engine as it was before it was tuned for crowds, while this lasts.
struct Untuned {
  Untuned() { Node::remembersLookups = false; }
  ~Untuned() { Node::remembersLookups = true; }
  Untuned(const Untuned&) = delete;
  Untuned& operator=(const Untuned&) = delete;
};

TEST(CrowdedRunTest, TheSameSeedPlaysTheSameCrowdHitForHitBeforeAndAfterTuning) {
  const std::string untuned = [] {
    const Untuned untuned;
    return PlayCrowd(7);
  }();
  const std::string tuned = PlayCrowd(7);
  EXPECT_EQ(tuned, untuned);
  EXPECT_EQ(PlayCrowd(7), tuned);
  EXPECT_NE(PlayCrowd(8), tuned) << "the seed matters";
}

}  // namespace
}  // namespace pellido
