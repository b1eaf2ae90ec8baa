#include "app/scenes.h"

#include "foundation/data/data_manager.h"
#include "foundation/save/daily_time_manager.h"
#include "foundation/scene_ids.h"
#include "foundation/startup/splash.h"
#include "services/preferences/preference_store.h"

namespace pellido {
namespace {

void BuildSplashScene(Node& root) { root.AddChild("Splash").Add<Splash>(); }

void BuildStartupScene(Node& root) {
  root.AddCanvas("LoadingManager").Add<Image>("brand/splash");
  root.AddChild("DailyTimeManager").Add<DailyTimeManager>();
  root.AddChild("DataManager").Add<DataManager>();
}

}  // namespace

void AssembleGame(const std::filesystem::path& dataFolder) {
  services::OpenPreferences(dataFolder / "preferences.db");
  Scenes().Register("0_Splash", BuildSplashScene);
  Scenes().Register("1_Loading", BuildStartupScene);
  Scenes().Load(kSplashScene);
}

}  // namespace pellido
