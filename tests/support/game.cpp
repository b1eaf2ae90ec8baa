#include "support/game.h"

#include "app/scenes.h"
#include "support/fake_services.h"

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
  // Until the game brings its own local services, every client is a fake.
  if (!services::Platform().backend) fakes::InstallFakeServices();
  Step();
}

}  // namespace pellido
