// Sound as a player meets it: through the real start-up, its buttons and its saved settings.
#include "engine/audio/mixer.h"
#include "foundation/scene_ids.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/sound/sound_source.h"
#include "support/fake_services.h"
#include "support/game.h"
#include "support/screen_stage.h"

namespace pellido {
namespace {

float DecibelsOf(float volume) { return 20 * std::log10(volume); }

TEST(SoundInGameTest, ButtonsClickTheSavedVolumesReachTheMixerAndTheLobbyPlaysItsTune) {
  Game game;
  fakes::InstallFakeServices();
  game.RunUntil([&] { return game.CanTap("GuestLogin"); });
  game.sounds().clear();
  game.Tap("GuestLogin");
  EXPECT_THAT(game.sounds(), testing::ElementsAre("button_click"));

  game.RunUntil([&] { return game.CanTap("Confirm/Ok"); });
  game.Tap("Confirm/Ok");
  SkipTheFirstStory(game);
  game.RunUntil([] { return Scenes().Active().name == kMainSceneName; });
  EXPECT_NEAR(engine::Audio().Decibels("Volume_Bgm"), DecibelsOf(0.35f), 0.01f);
  EXPECT_NEAR(engine::Audio().Decibels("Volume_Sfx"), DecibelsOf(0.85f), 0.01f);

  // The lobby brings its tune, and keeps it playing round its loop.
  const auto hearsHome = [&] { return std::ranges::count(game.sounds(), "bgm_home") > 0; };
  game.RunUntil(hearsHome, 10);
  game.RunFor(40);
  EXPECT_EQ(std::ranges::count(game.sounds(), "bgm_home"), 1);
  const SoundManager& sound = SoundManager::getInstance();
  EXPECT_EQ(sound._BgmType, SoundManager::eBgm::Home);
  EXPECT_TRUE(sound.GetSource(sound._BgmAudioId)->output().IsPlaying());
}

}  // namespace
}  // namespace pellido
