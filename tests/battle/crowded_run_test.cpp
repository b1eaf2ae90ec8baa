// A crowded frame may get faster, but never play differently: the same seed plays the same crowd, hit for hit.
#include "support/crowded_run.h"

#include "support/run_bot.h"

namespace pellido {
namespace {

// What the seed below played when the crowd's speed was first measured. A change to the rules or to the content that
// this run uses (floor 1, the germs, the three weapons' perks) plays differently on purpose: then record the new
// digest that the failure prints. A change for speed alone must leave it as it is.
constexpr uint64_t kRecorded = 0xdb85546be6d916a3;

uint64_t Fnv1a(std::string_view text) {
  uint64_t hash = 14695981039346656037u;
  for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211u;
  return hash;
}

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

TEST(CrowdedRunTest, TheSameSeedPlaysTheSameCrowdHitForHit) {
  const std::string first = PlayCrowd(7);
  EXPECT_EQ(PlayCrowd(7), first);
  EXPECT_EQ(Fnv1a(first), kRecorded) << "the run now plays differently; its digest is 0x" << std::hex << Fnv1a(first);
}

}  // namespace
}  // namespace pellido
