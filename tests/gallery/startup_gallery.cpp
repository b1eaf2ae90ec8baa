/*
 * Steers the start-up into its different pages by changing what fake services report, then snaps
 * each page. StartupPages installs the fakes, and a test sets its backend values or preferences
 * before the first frames run, since the start-up reads them on its way.
 */
#include "backend/game_links.h"
#include "foundation/startup/loading_manager.h"
#include "gallery/gallery.h"
#include "support/fake_services.h"

namespace pellido {
namespace {

// The gallery's language, as the device would report it, so that the start-up picks it by itself.
services::SystemLanguage DeviceLanguage() {
  // Any code not listed, English included, falls through to English.
  const std::string code = LanguageCode(GalleryLanguage());
  if (code == "ko") return services::SystemLanguage::Korean;
  if (code == "ja") return services::SystemLanguage::Japanese;
  if (code == "zh") return services::SystemLanguage::ChineseTraditional;
  return services::SystemLanguage::English;
}

struct StartupPages : Game {
  // Runs after the Game base is built but before any frame is played, so the start-up already
  // meets the fake device's language.
  StartupPages() { fakes::InstallFakeServices().device->language = DeviceLanguage(); }

  // Waits for the splash's cover to leave and the panel's fade to end.
  void SettleOn(std::string_view control) {
    RunUntil([&] { return !IsShown("Splash") && CanTap(control); });
  }
};

TEST(Gallery, StartupSignIn) {
  StartupPages game;
  game.SettleOn("GuestLogin");
  Snap(game, "Startup_SignIn");
  game.Tap("GuestLogin");
  game.SettleOn("Confirm/Ok");
  Snap(game, "Startup_GuestWarning");
}

TEST(Gallery, StartupLoading) {
  StartupPages game;
  // A returning guest goes straight to the loading.
  Quenda::Backend::Game::SetPreference("GUEST_USER", 1);
  fakes::Backend& backend = *fakes::FakeServices().backend;
  // Held replies stop the loading at its first request while the splash leaves. Once they are
  // released, the run goes on to the scene load, and the loading page is snapped without the
  // splash over it.
  backend.isHoldingReplies = true;
  game.RunUntil([&] { return !game.IsShown("Splash") && backend.PendingReplies() > 0; });
  backend.isHoldingReplies = false;
  game.RunUntil([] { return LoadingManager::_State() == LoadingManager::eLoadingType::IngameSceneLoad; });
  Snap(game, "Startup_Loading");
}

TEST(Gallery, StartupForceUpdate) {
  StartupPages game;
  fakes::FakeServices().backend->version = "9.0.0";
  game.SettleOn("ForceUpdate/Update");
  Snap(game, "Startup_ForceUpdate");
}

TEST(Gallery, StartupFailures) {
  StartupPages game;
  // A server clock one hour ahead of the device brings up the clock dialog.
  fakes::FakeServices().backend->serverAhead = TimeSpan::FromHours(1);
  game.SettleOn("Confirm/Ok");
  Snap(game, "Startup_ClockDialog");
  game.Tap("Confirm/Ok");
  // With the clocks level again, the start-up can go on to the sign-in.
  fakes::FakeServices().backend->serverAhead = {};
  game.SettleOn("GuestLogin");
  LoadingManager& loading = *LoadingManager::FindInstance();
  // Maintenance and information are opened by hand on the loading manager, not provoked through
  // the backend.
  loading.OpenForceInspection();
  game.SettleOn("ForceInspection/Quit");
  Snap(game, "Startup_Maintenance");
  loading.OpenInformation();
  game.SettleOn("Information/Ok");
  Snap(game, "Startup_Information");
}

}  // namespace
}  // namespace pellido
