#include "app/scenes.h"

#include "app/local_clients.h"
#include "foundation/scene_ids.h"
#include "foundation/startup/splash.h"

namespace pellido {
namespace {

void BuildSplashScene(Node& root) { root.AddChild("Splash").Add<Splash>(); }

void BuildStartupScene(Node& root) { root.AddCanvas("LoadingManager").Add<Image>("brand/splash"); }

}  // namespace

void AssembleGame(const std::filesystem::path& dataFolder) {
  services::Platform() = LocalClients(dataFolder);
  Scenes().Register("0_Splash", BuildSplashScene);
  Scenes().Register("1_Loading", BuildStartupScene);
  Scenes().Load(kSplashScene);
}

}  // namespace pellido
