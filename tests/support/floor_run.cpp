/*
 * Plays one floor with the bot and sums the run up as an outcome and a line of text. The steps
 * depend on their order: the save must be signed in before it can be dressed, and dressed before
 * the floor starts. A bot that runs out of time gives an outcome too, while other exceptions pass
 * through.
 */
#include "support/floor_run.h"

#include "battle/run/ingame_manager.h"
#include "support/game.h"
#include "support/lobby_stage.h"
#include "support/run_bot.h"

namespace pellido {

FloorOutcome PlayFloor(uint64_t seed, int floor, const Loadout& loadout, float longestRun) {
  Game game(seed);
  ComeHome(game);
  Wear(loadout);
  StartFloor(game, floor);
  RunBot bot(game);
  FloorOutcome outcome;
  try {
    bot.PlayToResult(longestRun);
    outcome.isVictory = IngameManager::getInstance()._CurrentIsVictory;
    outcome.seconds = bot.secondsPlayed;
  } catch (const std::runtime_error&) {
    // Only the bot's patience running out is an outcome; anything else that went wrong ends the test.
    if (bot.secondsPlayed <= longestRun) throw;
    outcome.isTimedOut = true;
    // The limit is reported, not the slightly longer time played: 900 s by default.
    outcome.seconds = longestRun;
  }
  // Read after both ways out, so a timed-out run also tells how far it got.
  const IngameManager& ingame = IngameManager::getInstance();
  outcome.kills = ingame._CurrentKillEnemyCount;
  outcome.wave = ingame._CurrentWaveIndex;
  outcome.errors = game.errors();
  return outcome;
}

std::string Describe(const FloorOutcome& outcome) {
  std::string text = fmt::format("{} in {:.0f} s at wave {}, {} kills",
                                 outcome.isVictory    ? "won"
                                 : outcome.isTimedOut ? "timed out"
                                                      : "lost",
                                 outcome.seconds, outcome.wave, outcome.kills);
  for (const std::string& error : outcome.errors) text += "; logged: " + error;
  return text;
}

}  // namespace pellido
