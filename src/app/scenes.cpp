#include "app/scenes.h"

#include "foundation/scene_ids.h"
#include "foundation/startup/splash.h"
#include "foundation/ui/ui_screens.h"

namespace pellido {
namespace {

void BuildSplashScene(Node& root) { root.AddChild("Splash").Add<Splash>(); }

void BuildStartupScene(Node& root) { root.AddCanvas("LoadingManager").Add<Image>("brand/splash"); }

// The lobby and the runs: the screen framework, to which each area adds its screens.
void BuildMainScene(Node& root) { AddScreenFramework(root); }

}  // namespace

void AssembleGame(const std::filesystem::path& /*dataFolder*/) {
  Scenes().Register("0_Splash", BuildSplashScene);
  Scenes().Register("1_Loading", BuildStartupScene);
  Scenes().Register(std::string(kMainSceneName), BuildMainScene);
  Scenes().Load(kSplashScene);
}

}  // namespace pellido
