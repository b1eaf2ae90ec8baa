/*
 * Assembles the game on its data folder and can start it again on that same folder, after an
 * orderly shutdown or without one.
 */
#include "support/game.h"

#include "app/scenes.h"
#include "foundation/scene_ids.h"

namespace pellido {

Game::Game(uint64_t seed, DateTime now) : Driver(seed, now) { Launch(); }

void Game::Relaunch() {
  app().Shutdown();
  KillAndRelaunch();
}

void Game::KillAndRelaunch() {
  ReplaceApp();
  Launch();
}

void Game::Launch() {
  AssembleGame(dataFolder());
  Step();
}

bool InMainScene() { return Scenes().Active().name == kMainSceneName; }

}  // namespace pellido
