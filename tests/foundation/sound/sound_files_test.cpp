// The sound files are what the generator makes from the recipes, one for every key the game registers.
#include <set>

#include "engine/core/assets.h"
#include "foundation/sound/sound_settings.h"
#include "sound/recipes.h"
#include "sound/wav.h"

namespace pellido {
namespace {

constexpr int16_t kFullScale = 32767;
// 32767 * 10^(-1/20) is about 29204, so a peak below this stays at least 1 dB under full scale.
constexpr int16_t kHeadroom = 29204;  // -1 dBFS

std::set<std::string> RegisteredKeys() {
  std::set<std::string> keys;
  // The set folds together a key that several channels list, so it counts once in the comparisons.
  for (const Channel& channel : GameSoundSettings().channels)
    keys.insert(channel._AudipClips.begin(), channel._AudipClips.end());
  return keys;
}

// The largest jump from one sample to the next that 99 in 100 steps stay under.
int TypicalStep(const std::vector<int16_t>& samples) {
  std::vector<int> steps;
  for (size_t i = 1; i < samples.size(); ++i) steps.push_back(std::abs(samples[i] - samples[i - 1]));
  // With 1000 steps this puts the value of rank 990 in its sorted place; the few larger jumps
  // behind it are ignored.
  std::ranges::nth_element(steps, steps.begin() + static_cast<std::ptrdiff_t>(steps.size() * 99 / 100));
  return steps[steps.size() * 99 / 100];
}

TEST(SoundFilesTest, EveryKeyHasItsRecipeAndEveryFileIsWhatTheRecipeMakes) {
  std::set<std::string> recipes;
  for (const soundgen::Recipe& recipe : soundgen::Recipes()) recipes.emplace(recipe.key);
  // Equality fails both ways: for a registered key without a recipe and for a recipe that no
  // channel uses.
  EXPECT_EQ(RegisteredKeys(), recipes);
  const std::vector<std::string> files = Assets::List("sound", ".wav");
  EXPECT_EQ(std::set<std::string>(files.begin(), files.end()), recipes) << "stray or missing files";

  for (const soundgen::Recipe& recipe : soundgen::Recipes()) {
    SCOPED_TRACE(recipe.key);
    const soundgen::Pcm made = soundgen::Quantize(recipe.make());
    const soundgen::Pcm kept = soundgen::ReadWav(Assets::Root() / "sound" / (std::string(recipe.key) + ".wav"));
    ASSERT_EQ(kept.channels, 1);
    ASSERT_EQ(kept.rate, made.rate);
    // This has to stop the test, because the loop below indexes the kept samples by the length of
    // the made ones.
    ASSERT_EQ(kept.samples.size(), made.samples.size()) << "run pellido-sound assets/sound";
    int difference = 0, peak = 0;
    for (size_t i = 0; i < made.samples.size(); ++i) {
      difference = std::max(difference, std::abs(kept.samples[i] - made.samples[i]));
      peak = std::max(peak, std::abs(static_cast<int>(kept.samples[i])));
    }
    // A difference of one unit is let through, so a file need not match the recipe bit for bit.
    EXPECT_LE(difference, 1) << "run pellido-sound assets/sound";
    EXPECT_LT(peak, kHeadroom) << "closer to full scale (" << kFullScale << ") than 1 dB";
    // 32767 / 10 is 3276, so an accepted peak lies between 3277 and 29203.
    EXPECT_GT(peak, kFullScale / 10) << "too quiet to hear";
  }
}

// A looping sound must not click where its end meets its start.
TEST(SoundFilesTest, LoopsMeetThemselvesWithoutAStep) {
  const SoundSettings settings = GameSoundSettings();
  int loops = 0;
  for (const std::string& key : RegisteredKeys()) {
    const auto own = std::ranges::find(settings.segment.AudioElements, key, &Audio::AudioKey);
    // A key without an entry of its own in the segment has no Loop flag to read and is passed over
    // like one that does not loop.
    if (own == settings.segment.AudioElements.end() || !own->AudioElement.Loop) continue;
    SCOPED_TRACE(key);
    ++loops;
    const std::vector<int16_t> samples = soundgen::ReadWav(Assets::Root() / "sound" / (key + ".wav")).samples;
    ASSERT_FALSE(samples.empty());
    // The limit comes from the sound itself: a rough sound may have a larger seam than a smooth
    // one before it stands out.
    EXPECT_LE(std::abs(samples.front() - samples.back()), TypicalStep(samples));
  }
  // Guards against passing without checking, since lost Loop flags would make the loop above skip
  // every key.
  EXPECT_EQ(loops, 4);
}

}  // namespace
}  // namespace pellido
