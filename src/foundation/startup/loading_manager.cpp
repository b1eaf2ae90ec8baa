/*
 * Takes the player from the first frame of start-up to the main scene. OnFirstRun readies the
 * panels and starts SignIn, which waits for the login, reads the device's saved state and has it
 * resolved against the account's row. Success leads through OnLoadGameDataDone to LoadGame, which
 * loads the tables and then the scene; a failure ends in the shared confirm panel. Each step goes
 * through SetState, which moves the bar and is also what MeasureLoadingTime watches to know when
 * to report.
 */
#include "foundation/startup/loading_manager.h"

#include "backend/attribution_manager.h"
#include "backend/backend_manager.h"
#include "backend/game_links.h"
#include "backend/notification_manager.h"
#include "backend/save_load_helper.h"
#include "backend/sdk_manager.h"
#include "backend/server_manager.h"
#include "backend/user_manager.h"
#include "foundation/data/localization.h"
#include "foundation/startup/loading_view.h"
#include "services/platform.h"
#include "services/settings.h"

namespace pellido {
namespace {

using Quenda::Auth::UserManager;
using Quenda::Backend::BackendCallbackState;
using Quenda::Backend::BackendManager;
using Quenda::Backend::SaveLoadHelper;
using Quenda::Backend::TablePayload;
namespace Game = Quenda::Backend::Game;

constexpr const char* kLanguageSetKey = "IsSetSystemLanguage";
constexpr float kBarSpeed = 2;  // of the bar's length per second
constexpr float kCaptionTypingTime = 1;

struct LoadingState {
  LoadingManager::eLoadingType state = LoadingManager::eLoadingType::Ready;
};

// Every Chinese gets the traditional script, the one the game is translated into.
std::string_view LanguageOf(services::SystemLanguage language) {
  using services::SystemLanguage;
  switch (language) {
    case SystemLanguage::Korean: return GameLanguage::Korean;
    case SystemLanguage::Japanese: return GameLanguage::Japanese;
    case SystemLanguage::Chinese:
    case SystemLanguage::ChineseSimplified:
    case SystemLanguage::ChineseTraditional: return GameLanguage::ChineseTraditional;
    default: return GameLanguage::English;
  }
}

void SendEvent(const std::string& name) { SDKManager::getInstance().SendEvent(name); }

float WholeSecondsSince(double start) { return std::floor(static_cast<float>(Time().now - start)); }

}  // namespace

LoadingManager::LoadingManager() : view_(std::make_unique<LoadingView>(node())) {}
// Defined here, where LoadingView is a complete type, as the unique_ptr needs it to delete the
// view.
LoadingManager::~LoadingManager() = default;

LoadingManager::eLoadingType LoadingManager::_State() { return AppState<LoadingState>().state; }

float LoadingManager::BarTarget(eLoadingType state) {
  switch (state) {
    case eLoadingType::Ready: return 0;
    case eLoadingType::ChartDataLoad: return 0.2f;
    case eLoadingType::IngameSceneLoad: return 0.6f;
    case eLoadingType::Complete: return 0.8f;
  }
  return 0;
}

void LoadingManager::OnFirstRun() {
  App::Current().orientation = App::Orientation::Portrait;
  App::Current().targetFrameRate = kFrameRate;
  CheckSystemLanguage();
  view_->caption.SetLiteral({});
  for (UIPanel* panel : {&view_->forceUpdate.panel, &view_->forceInspection.panel, &view_->information.panel,
                         &view_->loginPanel, &view_->confirm.panel})
    panel->AwakePanel();
  view_->updateButton.SetListener([this] { ForceVersionUpdate(); });
  view_->quitButton.SetListener([] { App::Current().Quit(); });
  view_->informationButton.SetListener([this] { view_->information.panel.ClosePanel(); });
  Start(SignIn());
  Start(MeasureLoadingTime());
}

void LoadingManager::CheckSystemLanguage() {
  Localization::RestoreLanguage();
  const bool isSupported = GameLanguage::IsSupported(Localization::CurrentLanguage());
  // The device's language is taken on the first start or when the stored one is not supported.
  // After that the flag keeps a stored choice from being replaced.
  if (Game::GetPreference(kLanguageSetKey, 0) != 0 && isSupported) return;
  Localization::SetCurrentLanguage(LanguageOf(services::Platform().device->Language()));
  Game::SetPreference(kLanguageSetKey, 1);
}

Routine LoadingManager::SignIn() {
  SDKManager::getInstance().StartAnalytics();
  CheckSystemLanguage();
  view_->bar.node().Hide();
  view_->federatedLoginButton.node().Show();
  view_->appleLoginButton.node().Hide();
  UserManager::Instance()->Initialize();
  co_await Until([] {
    const UserManager* users = UserManager::Instance();
    return users && users->IsLoggedIn;
  });

  SendEvent("Loading:Start");
  // Nothing may be saved until the device's blocks and the account's row agree; a blank save would overwrite the row.
  SaveLoadHelper::DisableSave();
  Game::ReadSavedState();
  co_await Until([] { return Game::IsSavedStateLoaded(); });

  SendEvent("Loading:Progress:PullGameData");
  BackendManager::Instance()->LoadTableSync(
      SaveLoadHelper::kGameDataTable,
      IfAlive(*this, [this](BackendCallbackState state, const std::optional<TablePayload>& row) {
        if (state != BackendCallbackState::Success) return OpenRestartDialog();
        SaveLoadHelper::Resolve(row, IfAlive(*this, [this](bool isSuccess) { OnLoadGameDataDone(isSuccess); }));
      }));
}

void LoadingManager::OnLoadGameDataDone(bool isSuccess) {
  if (!isSuccess) return OpenRestartDialog();
  // Saving was switched off in SignIn and comes back only here, so it stays off after a failed
  // fetch, while the restart dialog is open.
  SaveLoadHelper::EnableSave();
  SaveLoadHelper::PlayTimeChecker() = Time().now;
  Start(LoadGame());
}

void LoadingManager::OpenRestartDialog() {
  OpenConfirmPanel(Tr("System/Save_Fetch_Fail"), Tr("System/Restart"), [] {
    if (UserManager* users = UserManager::Instance()) users->ResetFlagsForAppRestart();
    if (ServerManager* server = ServerManager::FindInstance()) server->GoToSplash();
  });
}

Routine LoadingManager::LoadGame() {
  view_->bar.SetValue(0);
  view_->bar.node().Show();
  TypeText(view_->caption, Tr("System/Loading_Exp"), kCaptionTypingTime);
  SetState(eLoadingType::Ready);
  const double start = Time().now;
  try {
    Game::LoadTables();
  } catch (const FatalError& error) {
    // Broken tables cannot be played; say which cell on screen as well as in the log, then end on the player's tap.
    OpenConfirmPanel(Tr("System/Warning"), error.what(), [] { App::Current().Quit(); });
    // The state stays at Ready, so neither the scene load nor the total time event follows.
    co_return;
  }
  co_await Until([] { return Game::AreTablesLoaded(); });
  // A player who stops coming back hears from Pellido once, a while after this start.
  if (NotificationManager* notifications = NotificationManager::FindInstance())
    notifications->ReregisterRetentionNotification();

  SetState(eLoadingType::ChartDataLoad);
  SendEvent("Loading:Progress:PullTable");
  // Counted from the start of LoadGame, as is the scene's figure below, which therefore includes
  // the table time: 2.7 s for the tables and 3.6 s more for the scene are sent as 2 and 6.
  SDKManager::getInstance().SendEvent("Loading:CheckTime:PullTable", WholeSecondsSince(start));
  // Without this frame the bar's slide to 0.2 would be killed by the next SetState before it
  // moved.
  co_await NextFrame();

  SetState(eLoadingType::IngameSceneLoad);
  const std::shared_ptr<SceneLoad> load = Scenes().LoadAsync(kMainSceneName);
  // Keeps the new scene from taking over as soon as it is loaded, so the wait ends at
  // kHeldProgress and not at a finished load.
  load->allowActivation = false;
  co_await Until([load] { return load->progress >= SceneLoad::kHeldProgress; });

  SendEvent("Loading:Progress:LoadScene");
  SDKManager::getInstance().SendEvent("Loading:CheckTime:LoadScene", WholeSecondsSince(start));
  load->allowActivation = true;
  // No await follows the activation, so the last state and events go out in the same step, before
  // this routine yields again.
  SetState(eLoadingType::Complete);
  AttributionManager::getInstance().TrackEvent(AttributionManager::LOADING_COMPLETE);
  SendEvent("Loading:Finish");
}

// Runs beside SignIn from the start, so the total includes the wait for the login, unlike the
// times sent by LoadGame. Unscaled time keeps it independent of the game's speed.
Routine LoadingManager::MeasureLoadingTime() {
  float seconds = 0;
  for (;;) {
    if (_State() == eLoadingType::Complete) {
      SDKManager::getInstance().SendEvent("Loading:Time", seconds);
      co_return;
    }
    seconds += Time().unscaledDelta;
    co_await NextFrame();
  }
}

void LoadingManager::SetState(eLoadingType state) {
  AppState<LoadingState>().state = state;
  const float target = BarTarget(state);
  const float distance = std::abs(target - view_->bar.value());
  KillTweens(view_->bar);
  // The time follows from the distance still to go, which keeps the speed constant: from 0.2 to
  // 0.6 takes 0.4 / 2 = 0.2 seconds. Because it is measured from the bar's present value, an
  // interrupted slide goes on from where it stood.
  if (distance > 0) SlideTo(view_->bar, target, distance / kBarSpeed);
}

void LoadingManager::OpenConfirmPanel(const std::string& title, const std::string& content, Action onClick) {
  if (_ignoreOpenConfirmPanel) return;
  // A dialog that follows straight on the one closing now must not be lost in its fade.
  UIPanel& panel = view_->confirm.panel;
  if (panel._IsSequence) panel.ClosePanelImmediate();
  panel.OpenPanel();
  view_->confirm.title.SetLiteral(title);
  view_->confirm.text.SetLiteral(content);
  // The confirm dialogs share this button, so each sets its own action. A tap runs only that:
  // closing the panel is left to the action.
  view_->confirmButton.SetListener(std::move(onClick));
}

void LoadingManager::RequestLogin(Action federationLoginCallback, Action guestLoginCallback) {
  view_->loginPanel.OpenPanel();
  // The callback is captured by copy, since a button can be tapped long after this call has
  // returned.
  const auto federated = [this, federationLoginCallback] {
    view_->loginPanel.ClosePanel();
    federationLoginCallback();
  };
  view_->federatedLoginButton.SetListener(federated);
  view_->appleLoginButton.SetListener(federated);
  // A guest can lose everything with the device, so the choice is confirmed, and there is no way back from there.
  view_->guestLoginButton.SetListener([this, guestLoginCallback] {
    view_->loginPanel.ClosePanel();
    OpenConfirmPanel(Tr("System/Warning"), Tr("System/GuestAlert"), [this, guestLoginCallback] {
      view_->confirm.panel.ClosePanel();
      guestLoginCallback();
    });
  });
}

void LoadingManager::OpenForceUpdate() { view_->forceUpdate.panel.OpenPanel(); }
void LoadingManager::OpenForceInspection() { view_->forceInspection.panel.OpenPanel(); }
void LoadingManager::OpenInformation() { view_->information.panel.OpenPanel(); }

void LoadingManager::ForceVersionUpdate() {
  services::Platform().device->OpenUrl(services::GetSettings().storeAddress);
}

void LoadingManager::ActiveBlockScreen() {
  Node& blocker = view_->blockScreen;
  blocker.Show();
  // A new call cancels the earlier timer, which would otherwise lift the cover too soon; it then
  // lasts a full fade from the latest call, even with game time stopped.
  KillTweens(blocker);
  Timer(blocker, UIPanel::FadeTime).Unscaled().OnComplete([&blocker] { blocker.Hide(); });
}

}  // namespace pellido
