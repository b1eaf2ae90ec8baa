/*
 * Plays a half-second clip through audio sources and follows it by the driver's clock. Each source
 * keeps its own position, pitch and loop flag, and the mixer lists a source for as long as it
 * holds a sound. Fades run as tweens on a source's volume.
 */
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "support/driver.h"

namespace pellido {
namespace {

// The tests run with no sound device, as a machine without speakers does: time alone must end the sounds.
struct AudioTest : testing::Test {
  Driver driver;
  // One channel and 24000 frames at 48000 per second: 0.5 s.
  const AudioClip halfSecond{"beep", "", 1, 48000, 24000};
  Node& speaker = Scenes().PersistentRoot().AddChild("Speaker");

  AudioSource& Play(float pitch = 1, bool loops = false) {
    // Adds a new source with each call, so several sounds can run on the one speaker.
    auto& source = speaker.Add<AudioSource>();
    source.pitch = pitch;
    source.loops = loops;
    source.Play(halfSecond);
    return source;
  }
};

TEST_F(AudioTest, SilentSourcesEndOnTimeAtTheirPitch) {
  // At pitch 2 the clip takes 0.25 s: still playing at 0.2 s, over at 0.3 s. The normal one is
  // over by 0.55 s.
  AudioSource &normal = Play(), &fast = Play(2), &looped = Play(1, true);
  driver.RunFor(0.2f);
  EXPECT_TRUE(fast.IsPlaying());
  driver.RunFor(0.1f);
  EXPECT_FALSE(fast.IsPlaying());
  EXPECT_TRUE(normal.IsPlaying());
  driver.RunFor(0.25f);
  EXPECT_EQ(normal.clip(), nullptr);
  driver.RunFor(3);
  EXPECT_TRUE(looped.IsPlaying());
  EXPECT_LT(looped.time(), halfSecond.Seconds());
  EXPECT_EQ(Audio().sources().size(), 1u);
}

TEST_F(AudioTest, PausedSourcesHoldAndHiddenOnesStop) {
  AudioSource& paused = Play();
  driver.RunFor(0.1f);
  paused.Pause();
  const float heldAt = paused.time();
  driver.RunFor(2);
  EXPECT_EQ(paused.time(), heldAt);
  paused.Resume();
  // About 0.4 s of the clip is left after the pause, so 0.5 s is enough to end it.
  driver.RunFor(0.5f);
  EXPECT_EQ(paused.clip(), nullptr);

  AudioSource& hidden = Play(1, true);
  speaker.Hide();
  EXPECT_EQ(hidden.clip(), nullptr);
  hidden.Play(halfSecond);
  EXPECT_FALSE(hidden.IsPlaying());
  EXPECT_TRUE(Audio().sources().empty());
}

TEST_F(AudioTest, AFadeIsLinearAndRunsInAFrozenGame) {
  AudioSource& music = Play(1, true);
  // Game time all but stands still, so the fade can only finish if it runs on real time.
  Time().scale = 1e-8f;
  FadeVolume(music, 0, 1);
  driver.RunFor(0.5f);
  EXPECT_NEAR(music.volume, 0.5f, 1e-3f);
  driver.RunFor(0.5f);
  EXPECT_EQ(music.volume, 0);
  // Silence is not an end: a source at volume 0 keeps playing.
  EXPECT_TRUE(music.IsPlaying());
}

TEST_F(AudioTest, GroupsKeepTheirLevelInDecibels) {
  EXPECT_EQ(Audio().Decibels("Sfx"), 0);
  Audio().SetDecibels("Sfx", -12.5f);
  EXPECT_EQ(Audio().Decibels("Sfx"), -12.5f);
  EXPECT_EQ(Audio().Decibels("Bgm"), 0);
}

}  // namespace
}  // namespace pellido
