/*
 * Drives the sound manager on a small bank of keys and checks which calls start a sound, how long
 * it lives and how loud it is. Play answers with an id, or 0 when a limit refuses; tests then look
 * the id up through GetSource, which gives null once the source has ended. Time moves only through
 * the driver, so intervals, fades and lengths can be checked to within a few frames. Background
 * music goes through its own calls and is kept apart from the effects. The last tests check the
 * settings the real game ships with.
 */
#include "foundation/sound/sound_manager.h"

#include <nlohmann/json.hpp>

#include "engine/audio/mixer.h"
#include "foundation/sound/sound_source.h"
#include "foundation/sound/ui_animator_sound.h"
#include "support/game.h"

namespace pellido {
namespace {

using enum eAudioChannel;
using eBgm = SoundManager::eBgm;

constexpr float kFrame = kPhysicsStep;

// A small bank with known lengths: eat_coin 0.2 s, damage 0.16 s, get_item 0.9 s, victory_page 2 s.
SoundSettings SmallBank() {
  // "damage" is listed in two channels on purpose, to show which one wins. "needle" and "boom" can
  // never play, one through its cap and one through its probability, and only the music keys loop
  // or fade.
  return {
      .mixers = {{eAudioMixer::Sfx, "Sfx"}, {eAudioMixer::Bgm, "Bgm"}},
      .channels = {{System, {"get_item", "damage", "victory_page"}, 3, eAudioMixer::Sfx},
                   {Ingame, {"eat_coin", "damage", "needle", "boom"}, 8, eAudioMixer::Sfx},
                   {Bgm, {"bgm_home", "bgm_game"}, 2, eAudioMixer::Bgm}},
      .segment = {.AudioElements = {{"get_item", {.MaxPlaybackCount = 2}},
                                    {"needle", {.PlayInterval = 0, .MaxPlaybackCount = 0}},
                                    {"boom", {.PlayProbability = 0}},
                                    {"bgm_home", {.Loop = true, .FadeInTime = 0.5f, .FadeOutTime = 1}},
                                    {"bgm_game", {.Loop = true, .FadeOutTime = 1}}}},
  };
}

class SoundTest : public ::testing::Test {
 protected:
  // Taking the settings as a parameter lets a derived fixture bring its own bank while the manager
  // is still built here.
  explicit SoundTest(SoundSettings settings = SmallBank())
      : sound(Scenes().PersistentRoot().AddChild("SoundManager").Add<SoundManager>(std::move(settings))) {}

  // Needs a live id, because the source is dereferenced without a check; ask IsLive first where it
  // may have ended.
  float VolumeOf(int id) const { return sound.GetSource(id)->output().volume; }
  bool IsLive(int id) const { return sound.GetSource(id) != nullptr; }
  long Played(std::string_view key) { return std::ranges::count(driver.sounds(), key); }

  // The driver must stay declared before the manager: members are built in this order, and the
  // manager is added to a scene root that needs a running driver.
  Driver driver;
  SoundManager& sound;
};

TEST_F(SoundTest, SkipsByKeyChannelAndLimitsAndPlaysAgainOnceAllowed) {
  EXPECT_EQ(sound.Play("no_such_sound"), 0);
  EXPECT_EQ(sound.GetChannel("no_such_sound"), None);
  sound.Stop(0);  // harmless

  // The default interval: 95 ms between two starts of one key.
  EXPECT_NE(sound.Play("eat_coin"), 0);
  // At 0.05 s the second call is inside the 95 ms interval; at 0.1 s the third is past it. The
  // refused call in between must not start the interval again, or the third would fail too.
  driver.RunFor(0.05f);
  EXPECT_EQ(sound.Play("eat_coin"), 0);
  driver.RunFor(0.05f);
  EXPECT_NE(sound.Play("eat_coin"), 0);

  EXPECT_EQ(sound.Play("needle"), 0) << "a cap of 0 never plays";
  EXPECT_EQ(sound.Play("boom"), 0) << "probability 0 never plays";

  // A cap of 2 on the key: the third waits until one of the first two ends.
  const int first = sound.Play("get_item");
  // Waiting 0.1 s gets past the interval, so that only the cap of 2 can refuse the third call.
  driver.RunFor(0.1f);
  EXPECT_NE(sound.Play("get_item"), 0);
  driver.RunFor(0.1f);
  EXPECT_EQ(sound.Play("get_item"), 0);
  // The first sound lasts 0.9 s and 0.2 s have gone, so it ends in about 0.7 s, inside the limit
  // of 0.8 s.
  driver.RunUntil([&] { return !IsLive(first); }, 0.8f);
  EXPECT_NE(sound.Play("get_item"), 0);
  EXPECT_EQ(Played("get_item"), 3);

  // The channel's cap: three live sources on System, whatever their keys.
  EXPECT_NE(sound.Play("victory_page"), 0);
  // Two get_item sources and victory_page fill the three places. "damage" has not been played yet,
  // so neither its interval nor a cap of its own can be the cause.
  EXPECT_EQ(sound.Play("damage"), 0);
  EXPECT_EQ(sound.GetChannel("damage"), System) << "the first channel that lists a key plays it";
  // One second outlasts both get_item sources, while victory_page, at 2 s, still holds its place.
  driver.RunFor(1);
  EXPECT_NE(sound.Play("damage"), 0);
}

class CoinFlipTest : public SoundTest {
 protected:
  // The channel cap of 1000 and the zero interval keep the other limits out of the way, leaving
  // the probability to decide.
  CoinFlipTest()
      : SoundTest({.mixers = {{eAudioMixer::Sfx, "Sfx"}},
                   .channels = {{Ingame, {"eat_coin"}, 1000, eAudioMixer::Sfx}},
                   .segment = {.AudioElements = {{"eat_coin", {.PlayProbability = 0.5f, .PlayInterval = 0}}}}}) {}
};

TEST_F(CoinFlipTest, AHalfChanceKeyPlaysAboutHalfTheTime) {
  int played = 0;
  for (int i = 0; i < 400; ++i) played += sound.Play("eat_coin") != 0;
  // For 400 fair draws the standard deviation is 10, so the margin of 40 is four deviations and a
  // chance failure is very rare.
  EXPECT_NEAR(played, 200, 40);
}

TEST_F(SoundTest, SourcesEndOnTimeWithoutADeviceAndKeepTheirPooledIds) {
  const int id = sound.Play("eat_coin");
  EXPECT_EQ(sound.GetSource(id)->_AudioKey, "eat_coin");
  // The sound lasts 0.2 s: at 0.18 s it must still be there, and at 0.24 s it must be gone.
  driver.RunFor(0.18f);
  EXPECT_TRUE(IsLive(id));
  driver.RunFor(0.06f);
  EXPECT_FALSE(IsLive(id));
  driver.Step();
  EXPECT_EQ(sound.Play("eat_coin"), id) << "the pooled source comes back with its number";
}

TEST_F(SoundTest, PitchChangesHowLongASoundLasts) {
  SoundSource& source = sound.AddSource(Ingame);
  // This is a copy, so changing the pitch range leaves the manager's own settings for the key
  // alone.
  Audio fast = *sound.GetAudio("get_item");
  fast.AudioElement.RandomPitch = 12;  // up to an octave either way
  source.Set(source.identity(), "get_item", "Volume_Sfx", fast);
  source.Play();
  const float pitch = source._AudioPitch;
  // At a pitch of exactly 1 the length would not change and the check below would prove nothing.
  ASSERT_NE(pitch, 1.f);
  float elapsed = 0;
  while (source.output().clip()) driver.Step(), elapsed += kFrame;
  // A pitch of 1.5, for example, must shorten 0.9 s to 0.6 s; two frames of slack cover the
  // stepping.
  EXPECT_NEAR(elapsed, 0.9f / pitch, 2 * kFrame);
}

TEST_F(SoundTest, StartDelayRunsOnScaledTimeAndFadesOnUnscaledTime) {
  Audio delayed = *sound.GetAudio("get_item");
  delayed.AudioElement = {.StartOffset = 0.5f, .FadeInTime = 0.4f, .FadeOutTime = 0.4f};
  SoundSource& source = sound.AddSource(System);
  source.Set(source.identity(), "get_item", "Volume_Sfx", delayed);
  source.Play();

  // At this scale a second of driver time adds almost nothing to the 0.5 s start delay, so the
  // sound must not have begun.
  Time().scale = 1e-8f;  // a frozen run
  driver.RunFor(1);
  EXPECT_EQ(Played("get_item"), 0);
  Time().scale = 1;
  driver.RunFor(0.5f);
  EXPECT_EQ(Played("get_item"), 1);

  // The run is frozen again just as the fade in begins. Half of its 0.4 s still passes in 0.2 s,
  // which shows that fades ignore the scale.
  Time().scale = 1e-8f;
  driver.RunFor(0.2f);
  EXPECT_NEAR(source.output().volume, 0.5f, 0.05f);
  driver.RunFor(0.25f);
  EXPECT_EQ(source.output().volume, 1);
  EXPECT_FALSE(source._IsFade);

  source.Stop();
  driver.RunFor(0.2f);
  EXPECT_NEAR(source.output().volume, 0.5f, 0.05f);
  source.Stop();  // a second stop does not start the fade again
  driver.Step();
  EXPECT_LT(source.output().volume, 0.5f);
  driver.RunFor(0.2f);
  EXPECT_FALSE(source.node().parent()) << "gone back to the pool";
}

TEST_F(SoundTest, PauseAllHoldsTheEffectsAliveButNotTheMusicNorLaterSounds) {
  sound.PlayBgm(eBgm::Home);
  const int item = sound.Play("get_item");
  const float itemVolume = VolumeOf(item);

  sound.PauseAll(true);
  EXPECT_EQ(VolumeOf(item), 0);
  EXPECT_TRUE(sound.GetSource(sound._BgmAudioId)->output().IsPlaying());
  const int later = sound.Play("damage");
  EXPECT_TRUE(sound.GetSource(later)->output().IsPlaying());

  // Two seconds are longer than either sound, so only the pause can explain that the first one is
  // still alive.
  driver.RunFor(2);
  EXPECT_TRUE(IsLive(item)) << "a paused sound waits";
  EXPECT_FALSE(IsLive(later));
  sound.PauseAll(false);
  EXPECT_EQ(VolumeOf(item), itemVolume);
  // The sound was paused before any step, so its whole 0.9 s is still to come after the release.
  driver.RunFor(0.95f);
  EXPECT_FALSE(IsLive(item));
}

TEST_F(SoundTest, OneTuneAtATimeAndEffectCallsLeaveItAlone) {
  sound.PlayBgm(eBgm::Home);
  // Asking for the tune that is already playing must not restart it, hence the single start
  // counted below.
  sound.PlayBgm(eBgm::Home);
  driver.Step();
  EXPECT_EQ(Played("bgm_home"), 1);
  const int home = sound._BgmAudioId;
  EXPECT_EQ(sound.GetSource(home)->_AudioKey, "bgm_home");

  sound.StopAll();
  // The explicit string_view picks the overload that takes a key, not the one that takes an id.
  sound.Stop(std::string_view("bgm_home"));
  sound.PauseAll(true);
  EXPECT_FALSE(sound.GetSource(home)->IsStopping());
  EXPECT_FALSE(sound.GetSource(home)->_IsPause);
  sound.PauseAll(false);

  sound.PlayBgm(eBgm::Game);
  EXPECT_EQ(sound._BgmType, eBgm::Game);
  EXPECT_EQ(sound.GetSource(sound._BgmAudioId)->_AudioKey, "bgm_game");
  driver.RunFor(0.5f);
  // The lobby tune had only one step of its 0.5 s fade in, yet halfway through its 1 s fade out it
  // must stand at half. The fade out is therefore measured from full volume, not from the volume
  // reached.
  EXPECT_NEAR(VolumeOf(home), 0.5f, 0.05f) << "the lobby tune fades out under the run's";
  driver.RunFor(0.55f);
  EXPECT_FALSE(IsLive(home));

  sound.StopBgm();
  // The type and the id are cleared at once, although this tune has a fade out of 1 s.
  EXPECT_EQ(sound._BgmType, eBgm::None);
  EXPECT_EQ(sound._BgmAudioId, 0);
  sound.PlayBgm(eBgm::None);
  EXPECT_EQ(sound._BgmAudioId, 0);
  EXPECT_EQ(SoundManager::BgmKey(eBgm::Home), "bgm_home");
}

TEST_F(SoundTest, StopByKeyTakesTheOldestEffectOfThatKey) {
  const int first = sound.Play("get_item");
  driver.RunFor(0.1f);
  const int second = sound.Play("get_item");
  sound.Stop(std::string_view("get_item"));
  driver.Step();
  EXPECT_FALSE(IsLive(first));
  EXPECT_TRUE(IsLive(second));

  sound.Pause(second, true);
  sound.Pause(12345, true);  // not registered: nothing happens
  EXPECT_EQ(VolumeOf(second), 0);
  // Both waits clear the 95 ms interval, so the cap alone decides. The paused source and one new
  // one make two, and the next call is refused.
  driver.RunFor(0.2f);
  EXPECT_NE(sound.Play("get_item"), 0);
  driver.RunFor(0.2f);
  EXPECT_EQ(sound.Play("get_item"), 0) << "a paused sound still counts against the key's cap";
}

TEST_F(SoundTest, MixerGroupsTakeDecibels) {
  // Decibels are 20 * log10(value), so 0.5 gives -6.02. Values of 0 and below end at the floor of
  // -80, and values above 1 at 0 dB.
  const std::tuple<eAudioMixer, float, float> cases[] = {
      {eAudioMixer::Sfx, 0, -80}, {eAudioMixer::Sfx, 1, 0},    {eAudioMixer::Bgm, 0.5f, -6.0206f},
      {eAudioMixer::Bgm, 2, 0},   {eAudioMixer::Sfx, -1, -80},
  };
  for (const auto& [group, value, decibels] : cases) {
    sound.SetAudioMixer(group, value);
    EXPECT_NEAR(engine::Audio().Decibels(group == eAudioMixer::Sfx ? "Volume_Sfx" : "Volume_Bgm"), decibels, 1e-3f);
    // GetVolume returns the value as it was set, even where the mixer was given a limited one,
    // such as 2 or -1.
    EXPECT_EQ(sound.GetVolume(group), value);
  }
  sound.PlayBgm(eBgm::Game);
  EXPECT_EQ(sound.GetSource(sound._BgmAudioId)->output().group, "Volume_Bgm");
  EXPECT_EQ(sound.GetSource(sound.Play("eat_coin"))->output().group, "Volume_Sfx");
}

TEST_F(SoundTest, ANewOutputStartsTheTuneAgain) {
  sound.PlayBgm(eBgm::Home);
  driver.RunFor(1);
  const int before = sound._BgmAudioId;
  engine::Audio().onDeviceChanged.Emit();
  EXPECT_EQ(sound._BgmType, eBgm::Home);
  // A plain PlayBgm for the current tune does nothing, so the restart has to bring a new source
  // while the old one fades out.
  EXPECT_NE(sound._BgmAudioId, before);
  EXPECT_TRUE(sound.GetSource(before)->IsStopping());
  driver.Step();
  EXPECT_EQ(Played("bgm_home"), 2);
}

TEST_F(SoundTest, AnimationEventsPlayThroughTheManager) {
  static const AnimatorData data = AnimatorData::Parse(nlohmann::ordered_json::parse(R"({"states": {"Show": {
      "duration": 1, "events": [[0.1, "PlayAudio", "get_item"], [0.2, "PlayBgm", 1], [0.5, "StopBgm"]]}}})"));
  Node& figure = Scenes().ActiveRoot().AddChild("Figure");
  // The receiver sits on the same node as the Animator whose events name its methods.
  figure.Add<UIAnimatorSound>();
  figure.Add<Animator>(data);
  // The events at 0.1 s and 0.2 s have fired by now; the one at 0.5 s fires during the next run.
  driver.RunFor(0.3f);
  EXPECT_EQ(Played("get_item"), 1);
  EXPECT_EQ(sound._BgmType, eBgm::Game);
  driver.RunFor(0.3f);
  EXPECT_EQ(sound._BgmAudioId, 0);
}

TEST(SoundSettingsTest, AKeyWithTwoSettingsIsAnError) {
  Driver driver;
  SoundSettings settings = SmallBank();
  // The bank already has an entry for this key, and the manager refuses to be built instead of
  // choosing between the two.
  settings.segment.AudioElements.push_back({"get_item", {}});
  EXPECT_THROW(Scenes().PersistentRoot().AddChild("Sound").Add<SoundManager>(settings), FatalError);
}

TEST(SoundSettingsTest, TheGameHasItsManagerFromTheSplashOnWithEveryChannelCapped) {
  Game game;
  game.Step();
  SoundManager& sound = SoundManager::getInstance();
  EXPECT_EQ(sound.GetChannel("button_click"), System);
  EXPECT_EQ(sound.GetChannel("normal_dead"), Ingame);
  EXPECT_EQ(sound.GetChannel("bgm_game"), Bgm);
  // A cap of 0 would silence its channel, since a cap of 0 refuses every call.
  for (const Channel& channel : GameSoundSettings().channels) EXPECT_GT(channel._MaxCount, 0);
  for (const char* key : {"bgm_home", "bgm_game", "laser_loop", "laser_master_loop"}) {
    EXPECT_TRUE(sound.GetAudio(key)->AudioElement.Loop) << key;
  }
  EXPECT_GT(sound.GetAudio("bgm_home")->AudioElement.FadeOutTime, 0);

  // A restart goes through the splash again: its copy of the manager gives way to the one that plays on.
  sound.PlayBgm(eBgm::Home);
  const int music = sound._BgmAudioId;
  Scenes().Load(kSplashScene);
  game.RunFor(0.5f);
  EXPECT_EQ(&SoundManager::getInstance(), &sound);
  EXPECT_EQ(Scenes().FindAll<SoundManager>().size(), 1u);
  // The same id shows that the tune was neither stopped nor started again by the reload.
  EXPECT_EQ(sound._BgmAudioId, music);
  EXPECT_TRUE(sound.GetSource(music)->output().IsPlaying());
}

}  // namespace
}  // namespace pellido
