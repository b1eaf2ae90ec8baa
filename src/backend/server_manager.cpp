#include "backend/server_manager.h"

#include <boost/describe/enum_from_string.hpp>

#include "foundation/sound/sound_manager.h"
#include "services/settings.h"

namespace pellido {
namespace {

ServerManager::eServerFlagType FlavourOf(const std::string& name) {
  ServerManager::eServerFlagType flavour = ServerManager::eServerFlagType::Live;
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
  if (_Flag != eServerFlagType::Live) return;
  Log::SetLevel(Log::Level::Error);
  isDebugTriggerEnabled = false;
}

void ServerManager::GoToSplash() {
  if (SoundManager* sound = SoundManager::FindInstance()) {
    sound->StopBgm();
    sound->StopAll();
  }
  Scenes().Load(kSplashScene);
}

}  // namespace pellido
