/*
 * Signs the player in to the backend as a guest or with a federated identity, and later links a
 * guest to such an identity. Initialize resets the state and calls Login, which picks the road
 * from the stored guest flag and the previous user id; the backend's answer comes through
 * OnBackendLogin and ends in OnLoginSuccess or OnLoginFailure. Failures become start-up dialogs
 * whose buttons quit or restart, except that an outdated version opens the update panel. The guest
 * flag and the privacy agreement live in preferences, so wiping those also wipes the choice of
 * account.
 */
#include "backend/user_manager.h"

#include <boost/describe/enum_to_string.hpp>

#include "backend/backend_manager.h"
#include "backend/federated_sign_in_manager.h"
#include "backend/game_links.h"
#include "backend/save_load_helper.h"
#include "backend/server_manager.h"
#include "foundation/startup/loading_manager.h"

namespace pellido::Quenda::Auth {
namespace {

using Backend::BackendCallbackState;
using Backend::BackendManager;
using Backend::Reply;
namespace Game = Backend::Game;

constexpr const char* kGuestKey = "GUEST_USER";
constexpr const char* kPrivacyKey = "PRIVACY_POLICY_AGREEMENT";

// Dereferences the instance unchecked, so the manager must exist; Logout asks for the pointer
// itself and copes with null.
FederatedSignInManager& Federated() { return *FederatedSignInManager::Instance(); }
BackendManager& Wrapper() { return *BackendManager::Instance(); }

void Restart() {
  if (ServerManager* server = ServerManager::FindInstance()) server->GoToSplash();
}

void ShowStartupDialog(const std::string& title, const std::string& content, Action onClick) {
  if (LoadingManager* loading = LoadingManager::FindInstance()) loading->OpenConfirmPanel(title, content, onClick);
}

}  // namespace

bool UserManager::IsGuest() const { return Game::GetPreference(kGuestKey, 0) != 0; }

void UserManager::SetIsGuest(bool isGuest) {
  Game::SetPreference(kGuestKey, isGuest ? 1 : 0);
  Game::SavePreferences();
}

bool UserManager::IsPrivacyPolicyAgreed() const { return Game::GetPreference(kPrivacyKey, 0) == 1; }

void UserManager::SetIsPrivacyPolicyAgreed(bool isAgreed) {
  Game::SetPreference(kPrivacyKey, isAgreed ? 1 : 0);
  Game::SavePreferences();
}

void UserManager::Initialize() {
  if (IsInitialized) {
    Log::Warning("[UserManager] UserManager is already initialized!");
    return;
  }
  // Set before Login, which refuses to run while IsInitialized is false or IsLoggedIn is true.
  IsInitialized = true;
  IsLoggedIn = false;
  retryLoginCount = 1;
  MemberID.clear();
  prevId.clear();
  // Covers only what Login throws before it returns, such as a missing LoadingManager; callbacks
  // that run later are outside this block.
  try {
    Login();
  } catch (const std::exception& error) {
    Log::Warning("[UserManager] Sign-in failed to start: {}", error.what());
    if (LoadingManager* loading = LoadingManager::FindInstance()) loading->StopAll();
    OnLoginFailure(LoginFailReason::QUIT_REQUESTED, Tr("System/Fail"), Tr("System/Quit_Restart"));
  }
}

void UserManager::Login() {
  if (!BackendManager::IsNetworkReachable())
    return OnLoginFailure(LoginFailReason::RESTART_REQUESTED, Tr("System/Network_Required"),
                          Tr("System/Internet_Conncection"));
  if (!IsInitialized)
    return OnLoginFailure(LoginFailReason::RESTART_REQUESTED, Tr("System/User_Info_Fail"), Tr("System/Restart"));
  if (IsLoggedIn)
    return OnLoginFailure(LoginFailReason::RESTART_REQUESTED, Tr("System/Duplicate_Login"), Tr("System/Restart"));

  // A false result ends the attempt; this check and the login take the same kind of handler, so
  // their answers meet in OnBackendLogin.
  if (!Wrapper().ValidateBackendStatus(BackendLoginHandler())) return;
  Log::Info("[UserManager] Start login.");
  // Read before any sign-in, because GoogleLogin replaces the stored id and OnLoginSuccess must
  // compare the old one with the new.
  prevId = Federated().UserId();

  // A player from before play time was counted was always a guest.
  if (Game::IsPrevUser() && prevId.empty()) {
    SetIsGuest(true);
    SetIsPrivacyPolicyAgreed(true);
    Game::SavePreferences();
  }
  // The guest flag wins over a stored id; the player is asked only when both are missing.
  if (IsGuest()) return LoginAsGuest();
  if (!prevId.empty()) return LoginFederated();
  LoadingManager* loading = LoadingManager::FindInstance();
  if (!loading) throw std::runtime_error("The start-up scene has no LoadingManager");
  loading->RequestLogin(IfAlive(*this, [this] { LoginFederated(); }), IfAlive(*this, [this] { LoginAsNewGuest(); }));
}

void UserManager::LoginAsNewGuest() {
  // Preferences are wiped unless IsPrevUser holds; the flags are set afterwards, since the wipe
  // would take them too.
  if (!Game::IsPrevUser()) Game::DeleteAllPreferences();
  SetIsGuest(true);
  SetIsPrivacyPolicyAgreed(true);
  Game::SavePreferences();
  LoginAsGuest();
}

void UserManager::LoginAsGuest() { Wrapper().Login(true, {}, false, BackendLoginHandler()); }

void UserManager::LoginFederated() {
  GoogleLogin(IfAlive(*this, [this](bool isSuccess) {
    if (!isSuccess) return OnLoginFailure(LoginFailReason::ACCESS_TOKEN_NOT_VALID);
    Wrapper().Login(false, Federated().Token, false, BackendLoginHandler());
  }));
}

Backend::StateHandler UserManager::BackendLoginHandler() {
  return IfAlive(*this, [this](BackendCallbackState state, const Reply* reply) { OnBackendLogin(state, reply); });
}

void UserManager::OnBackendLogin(BackendCallbackState state, const Reply* bro) {
  switch (state) {
    case BackendCallbackState::Success: return OnLoginSuccess(BackendManager::UserNickName());
    case BackendCallbackState::AccountWithdrawn: return OnLoginFailure(LoginFailReason::ACCOUNT_WITHDRAWN);
    case BackendCallbackState::ServerClosed: return OnLoginFailure(LoginFailReason::SERVER_CLOSED);
    case BackendCallbackState::DeviceTimeManipulated: return OnLoginFailure(LoginFailReason::DEVICE_TIME_MANIPULATED);
    case BackendCallbackState::AppVersionOutdated: return OnLoginFailure(LoginFailReason::VERSION_UPDATE_REQUIRED);
    case BackendCallbackState::BlockedUser:
    case BackendCallbackState::BlockedDevice: {
      std::string content = Tr("System/Blocked_Exp");
      if (bro) content += "\n(" + bro->errorCode + ")";
      return OnLoginFailure(LoginFailReason::QUIT_REQUESTED, Tr("System/Blocked"), content);
    }
    case BackendCallbackState::BadRefreshToken: return OnLoginFailure(LoginFailReason::ACCESS_TOKEN_NOT_VALID);
    default: break;
  }
  // States without a case of their own are titled by enumerator name, with the status and error
  // codes added when there is a reply, as in "Unknown(500, X)" for a state without a name.
  const std::string name(boost::describe::enum_to_string(state, "Unknown"));
  if (bro) {
    return OnLoginFailure(LoginFailReason::RESTART_REQUESTED,
                          name + "(" + bro->statusCode + ", " + bro->errorCode + ")",
                          "Error:RestartRequested\n" + bro->message);
  }
  OnLoginFailure(LoginFailReason::RESTART_REQUESTED, name, "Error:RestartRequested");
}

void UserManager::OnLoginSuccess(const std::string& userNickName) {
  Log::Info("[{0}] Login succeeded: Guest({1}), MemberId({2})", "UserManager", IsGuest(), userNickName);
  MemberID = userNickName;
  if (IsGuest()) {
    Federated().ResetLoginPayload();
  } else if (!prevId.empty() && prevId != Federated().UserId()) {
    ForgetPreviousAccount();
  }
  IsLoggedIn = true;
}

// Another identity signed in on this device: the old account's data goes to the backend's log, and this account's
// row comes in at the start-up resolve.
void UserManager::ForgetPreviousAccount() {
  // The order matters: the backup has to see the old account's data before preferences and saved
  // state are reset, and the user id is read before the wipe so that it can be put back.
  Backend::SaveLoadHelper::BackupBeforeAccountChange();
  const std::string userId = Federated().UserId();
  Game::DeleteAllPreferences();
  Federated().SetUserId(userId);
  SetIsPrivacyPolicyAgreed(true);
  SetIsGuest(false);
  Game::ResetSavedState();
  Backend::SaveLoadHelper::TakeRowAtNextResolve();
}

// header and content are shown only for QUIT_REQUESTED and RESTART_REQUESTED; the other reasons
// bring their own text. Handlers that capture this are wrapped in IfAlive, because the dialog may
// outlast the manager.
void UserManager::OnLoginFailure(LoginFailReason failReason, const std::string& header, const std::string& content) {
  const auto restart = [this] {
    // Without this, a manager that outlives the scene would meet the already-initialized branch of
    // Initialize and not log in again.
    ResetFlagsForAppRestart();
    Restart();
  };
  const auto signOutAndRestart = [this, restart] {
    Logout();
    restart();
  };
  const Action quit = [] { App::Current().Quit(); };
  switch (failReason) {
    case LoginFailReason::QUIT_REQUESTED: return ShowStartupDialog(header, content, quit);
    case LoginFailReason::SERVER_CLOSED:
      return ShowStartupDialog(Tr("System/Server_Closed"), Tr("System/Restart"), quit);
    case LoginFailReason::VERSION_UPDATE_REQUIRED:
      if (LoadingManager* loading = LoadingManager::FindInstance()) loading->OpenForceUpdate();
      return;
    case LoginFailReason::ACCESS_TOKEN_NOT_VALID:
      return ShowStartupDialog(Tr("System/Login_Fail"), Tr("System/Restart"), IfAlive(*this, signOutAndRestart));
    case LoginFailReason::DEVICE_TIME_MANIPULATED:
      return ShowStartupDialog(Tr("System/Adjust_Time"), Tr("System/Adjust_Time_Exp"), IfAlive(*this, restart));
    case LoginFailReason::ACCOUNT_WITHDRAWN:
      return ShowStartupDialog(Tr("System/Login_Fail"), Tr("System/Login_Fail_Delete"),
                               IfAlive(*this, signOutAndRestart));
    case LoginFailReason::RESTART_REQUESTED: return ShowStartupDialog(header, content, IfAlive(*this, restart));
  }
}

void UserManager::ResetFlagsForAppRestart() {
  IsInitialized = false;
  IsLoggedIn = false;
}

// Updates the federated manager before the handler runs, so callers can read Token from it; after
// a failure the payload is already cleared.
void UserManager::GoogleLogin(std::function<void(bool)> onComplete) {
  Federated().SignInSilently([onComplete](bool isSuccess, const std::string& token, const std::string& userId) {
    FederatedSignInManager& federated = Federated();
    if (isSuccess) {
      federated.OnLogin(token, userId);
    } else {
      federated.ResetLoginPayload();
    }
    onComplete(isSuccess);
  });
}

void UserManager::Logout() {
  IsLoggedIn = false;
  MemberID.clear();
  // Takes the guest flag and the privacy agreement along, so both read false until they are set
  // again.
  Game::DeleteAllPreferences();
  Game::SavePreferences();
  Game::ResetSavedState();
  if (FederatedSignInManager* federated = FederatedSignInManager::Instance()) {
    federated->SignOut();
    federated->ResetLoginPayload();
  }
}

// onComplete is called without a check, so it must not be empty. Its second value is true only
// when the identity was linked directly.
void UserManager::ChangeToFederation(LinkHandler onComplete) {
  retryLoginCount = 1;
  if (!BackendManager::IsNetworkReachable()) {
    Game::ShowToast(Tr("System/Internet_Conncection"));
    return onComplete(false, false);
  }
  if (!IsInitialized || !IsGuest()) return onComplete(false, false);
  GoogleLogin(IfAlive(*this, [this, onComplete](bool isSuccess) {
    if (!isSuccess) {
      Game::ShowToast(Tr("System/Google_Login_Fail"));
      return onComplete(false, false);
    }
    Wrapper().ChangeToFederation(services::FederationType::Identity, Federated().Token,
                                 IfAlive(*this, [this, onComplete](BackendCallbackState state, const Reply*) {
                                   OnLinkAnswered(state, onComplete);
                                 }));
  }));
}

void UserManager::OnLinkAnswered(BackendCallbackState state, const LinkHandler& onComplete) {
  if (state == BackendCallbackState::Success) {
    MemberID = BackendManager::UserNickName();
    SetIsGuest(false);
    IsLoggedIn = true;
    // A direct link leaves the count at 1 and answers true, true. After a duplicate it has dropped
    // to 0, so signing in to the existing account answers true, false.
    return onComplete(true, retryLoginCount > 0);
  }
  // The identity has an account of its own already: sign in to that one instead.
  if (state == BackendCallbackState::DuplicatedFederationId && retryLoginCount > 0 &&
      Wrapper().ValidateBackendStatus(nullptr)) {
    // Lowered before the login whose answer returns to this method: a second duplicate finds 0 and
    // fails instead of looping.
    --retryLoginCount;
    return Wrapper().Login(false, Federated().Token, false,
                           IfAlive(*this, [this, onComplete](BackendCallbackState next, const Reply*) {
                             OnLinkAnswered(next, onComplete);
                           }));
  }
  // The guest flag is untouched on failure, so the identity's payload is dropped to match.
  Federated().ResetLoginPayload();
  onComplete(false, false);
}

}  // namespace pellido::Quenda::Auth
