/*
 * Puts the game together: it opens the stored preferences, installs the service clients, registers
 * a builder for each scene and asks for the splash scene. The builders fill an empty root with
 * managers and screens. The splash and startup scenes make the managers that last for the whole
 * game, while the main scene holds the lobby and the runs. Services have to be in place before a
 * scene loads, because managers reach them through the shared Platform().
 */
#include "app/scenes.h"

#include "app/local_clients.h"
#include "backend/attribution_manager.h"
#include "backend/crash_report_manager.h"
#include "backend/debug_options.h"
#include "backend/external_functions.h"
#include "backend/http_methods.h"
#include "backend/notification_manager.h"
#include "backend/sdk_manager.h"
#include "backend/server_manager.h"
#include "backend/siwa_manager.h"
#include "backend/social_events_manager.h"
#include "battle/run/arena.h"
#include "battle/run/run_managers.h"
#include "battle/screens/hud_screens.h"
#include "battle/screens/run_panels.h"
#include "event/event_screens.h"
#include "foundation/data/data_manager.h"
#include "foundation/save/daily_time_manager.h"
#include "foundation/save/game_data_manager.h"
#include "foundation/scene_ids.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/startup/loading_manager.h"
#include "foundation/startup/splash.h"
#include "foundation/ui/ui_screens.h"
#include "lobby/dialogs/meta_screens.h"
#include "lobby/equipment/equipment_screens.h"
#include "lobby/home/lobby_home.h"
#include "lobby/settings/account_screens.h"
#include "lobby/shop/shop_home.h"
#include "services/preferences/preference_store.h"
#include "story/ui_scenario_panel.h"

namespace pellido {
namespace {

void BuildSplashScene(Node& root) {
  root.AddChild("Splash").Add<Splash>();
  root.AddChild("SoundManager").Add<SoundManager>();  // kept across scenes; a restart's copy goes away
}

// The managers that the whole game keeps are made here; on a restart the copies of those that exist remove themselves.
void AddServiceManagers(Node& root) {
  // Each service manager gets a child node of its own, unlike the two data components further
  // down, which sit together on one node.
  Node& managers = root.AddChild("Managers");
  managers.AddChild("ServerManager").Add<ServerManager>();
  managers.AddChild("SDKManager").Add<SDKManager>();
  managers.AddChild("AttributionManager").Add<AttributionManager>();
  managers.AddChild("SocialEventsManager").Add<SocialEventsManager>();
  managers.AddChild("CrashReportManager").Add<CrashReportManager>();
  managers.AddChild("ExternalFunctions").Add<Quenda::SDK::ExternalFunctions>();
  managers.AddChild("NotificationManager").Add<NotificationManager>();
  managers.AddChild("HTTPMethods").Add<Quenda::Utils::HTTPMethods>();
  managers.AddChild("SIWAManager").Add<Quenda::Auth::SIWAManager>();
}

void BuildStartupScene(Node& root) {
  AddServiceManagers(root);
  // The tables and the saved state share one object, which outlives the scene.
  Node& data = root.AddChild("DataManager");
  data.Add<DataManager>();
  data.Add<GameDataManager>();
  root.AddCanvas("LoadingManager").Add<LoadingManager>();
  root.AddChild("DailyTimeManager").Add<DailyTimeManager>();
}

}  // namespace

void BuildMainScene(Node& root) {
  // This has to come first: the screens added below are attached to the UIManager that it returns.
  // The arena and the run managers need just the root.
  UIManager& ui = AddScreenFramework(root);
  AddArena(root);
  AddRunManagers(root);
  AddHudScreens(ui);
  AddLobbyHome(ui, root);
  AddRunPanels(ui);
  AddEquipmentScreens(ui);
  AddShop(ui, root);
  AddMetaScreens(ui);
  AddAccountScreens(ui);
  AddEventScreens(ui);
  root.AddChild("DebugOptions").Add<DebugOptions>();
}

void AssembleGame(const std::filesystem::path& dataFolder) {
  services::OpenPreferences(dataFolder / "preferences.db");
  // The whole set is replaced at once. Code that asks Platform() at each use, as
  // AttributionManager does, picks up the new clients without being told.
  services::Platform() = LocalClients(dataFolder);
  Scenes().Register("0_Splash", BuildSplashScene);
  Scenes().Register("1_Loading", BuildStartupScene);
  // The story's managers route the player into the main scene's screens at every start.
  Scenes().Register(std::string(kMainSceneName), [](Node& root) {
    // The story's managers are added here and not inside BuildMainScene, so a caller of that
    // function gets the lobby and the runs without them.
    BuildMainScene(root);
    UIScenarioPanel::AddManagers(root);
  });
  Scenes().Register(std::string(kStorySceneName), UIScenarioPanel::BuildStage);
  // Loading comes last, when the names of all four scenes are known.
  Scenes().Load(kSplashScene);
}

}  // namespace pellido
