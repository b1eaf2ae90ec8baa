#include "app/scenes.h"

#include "app/local_clients.h"
#include "foundation/data/data_manager.h"
#include "foundation/save/daily_time_manager.h"
#include "foundation/scene_ids.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/startup/splash.h"
#include "services/preferences/preference_store.h"

namespace pellido {
namespace {

void BuildSplashScene(Node& root) {
  root.AddChild("Splash").Add<Splash>();
  root.AddChild("SoundManager").Add<SoundManager>();  // kept across scenes; a restart's copy goes away
}

void BuildStartupScene(Node& root) {
  root.AddCanvas("LoadingManager").Add<Image>("brand/splash");
  root.AddChild("DailyTimeManager").Add<DailyTimeManager>();
  root.AddChild("DataManager").Add<DataManager>();
}

}  // namespace

void AssembleGame(const std::filesystem::path& dataFolder) {
  services::OpenPreferences(dataFolder / "preferences.db");
  services::Platform() = LocalClients(dataFolder);
  Scenes().Register("0_Splash", BuildSplashScene);
  Scenes().Register("1_Loading", BuildStartupScene);
  Scenes().Load(kSplashScene);
}

}  // namespace pellido
