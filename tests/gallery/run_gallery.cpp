// A run of floor 1 in the real game, played by the bot, as the player sees it: the entrance, the crowd a minute in,
// the mid boss, the final boss and the result.
#include "battle/run/ingame_manager.h"
#include "foundation/data/floor_data.h"
#include "gallery/gallery.h"
#include "support/run_bot.h"
#include "support/story_taps.h"

namespace pellido {
namespace {

const IngameManager& Ingame() { return IngameManager::getInstance(); }

// Plays on until `condition` holds, answering every choice on the way.
void PlayUntil(RunBot& bot, const std::function<bool()>& condition, float timeoutSeconds = 6 * 60) {
  for (float played = 0; !condition(); played += kPhysicsStep) {
    if (played > timeoutSeconds) throw std::runtime_error("The run never got there");
    bot.Step();
  }
}

}  // namespace

TEST(Gallery, Run) {
  GalleryGame game;
  game.Tap("Lobby/StartArea/Start");
  WaitForTheRun(game);
  Snap(game, "Run_Entrance");

  RunBot bot(game);
  PlayUntil(bot, [] { return Ingame()._CurrentTimer > 60 && Ingame()._CurrentGameState == eGameState::Ingame; });
  Snap(game, "Run_Crowd");
  PlayUntil(bot, [] { return Ingame()._CurrentFloorType == eFloorType::MidBoss; });
  game.RunFor(1.6f);  // the alarm
  Snap(game, "Run_BossAlarm");
  PlayUntil(bot, [] {
    return Ingame()._CurrentFloorType == eFloorType::FinalBoss && Ingame()._CurrentGameState == eGameState::Ingame;
  });
  for (int frame = 0; frame < 3 * 60; ++frame) bot.Step();
  Snap(game, "Run_FinalBoss");
  bot.PlayToResult();
  game.Settle(1.5f);
  SnapPanel(game, ePanelId::Result, "Run");
}

}  // namespace pellido
