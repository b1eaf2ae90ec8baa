#include "foundation/startup/loading_manager.h"
#include "gallery/gallery.h"
#include "support/fake_services.h"

namespace pellido {
namespace {

// The gallery's language, as the device would report it, so that the start-up picks it by itself.
services::SystemLanguage DeviceLanguage() {
  const std::string& name = GalleryLanguage();
  if (name == "Korean") return services::SystemLanguage::Korean;
  if (name == "Japanese") return services::SystemLanguage::Japanese;
  if (name == "Traditional Chinese") return services::SystemLanguage::ChineseTraditional;
  return services::SystemLanguage::English;
}

struct StartupPages : Game {
  StartupPages() { fakes::FakeServices().device->language = DeviceLanguage(); }

  void Settle() { RunFor(0.6f); }
};

TEST(Gallery, StartupSignIn) {
  StartupPages game;
  game.RunUntil([&] { return game.CanTap("GuestLogin"); });
  Snap(game, "Startup_SignIn");
  game.Tap("GuestLogin");
  game.RunUntil([&] { return game.CanTap("Confirm/Ok"); });
  Snap(game, "Startup_GuestWarning");
  game.Tap("Confirm/Ok");
  game.RunUntil([] { return LoadingManager::_State() == LoadingManager::eLoadingType::IngameSceneLoad; });
  game.RunFor(0.3f);
  Snap(game, "Startup_Loading");
}

TEST(Gallery, StartupFailures) {
  StartupPages game;
  fakes::FakeServices().backend->serverAhead = TimeSpan::FromHours(1);
  game.RunUntil([&] { return game.CanTap("Confirm/Ok"); });
  Snap(game, "Startup_ClockDialog");
  LoadingManager& loading = *LoadingManager::FindInstance();
  loading.OpenForceUpdate();
  game.Settle();
  Snap(game, "Startup_ForceUpdate");
  loading.OpenForceInspection();
  game.Settle();
  Snap(game, "Startup_Maintenance");
  loading.OpenInformation();
  game.Settle();
  Snap(game, "Startup_Information");
}

}  // namespace
}  // namespace pellido
