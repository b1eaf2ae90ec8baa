/*
 * Fixes the build's flavour at construction, then sets console access, log level and screen
 * orientation from the first run on, and restarts the game through the splash scene.
 */
#include "backend/server_manager.h"

#include <boost/describe/enum_from_string.hpp>

#include "engine/debug/debug_console.h"
#include "foundation/sound/sound_manager.h"
#include "services/settings.h"

namespace pellido {
namespace {

ServerManager::eServerFlagType FlavourOf(const std::string& name) {
  ServerManager::eServerFlagType flavour = ServerManager::eServerFlagType::Live;
  // The text must match an enumerator's name, such as "Test"; an unknown one stops construction
  // instead of passing as the Live default.
  if (!boost::describe::enum_from_string(name.c_str(), flavour))
    throw FatalError(fmt::format("The settings name an unknown flavour '{}'", name));
  return flavour;
}

}  // namespace

ServerManager::ServerManager() : _Flag(FlavourOf(services::GetSettings().flavour)) {}

void ServerManager::OnFirstRun() {
  App::Current().onPause.Connect(*this, [](bool isLeaving) {
    if (!isLeaving) App::Current().orientation = App::Orientation::Portrait;
  });
  // Players never reach the testers' console; the options behind it stay, unseen.
  const bool isLive = _Flag == eServerFlagType::Live;
  Console().SetAllowed(!isLive);
  if (isLive) Log::SetLevel(Log::Level::Error);
}

void ServerManager::GoToSplash() {
  // Without a sound manager the scene still loads.
  if (SoundManager* sound = SoundManager::FindInstance()) {
    sound->StopBgm();
    sound->StopAll();
  }
  Scenes().Load(kSplashScene);
}

}  // namespace pellido
