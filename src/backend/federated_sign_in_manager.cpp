/*
 * Runs silent and interactive sign-ins through the identity client and brings both to
 * OnSignInEnded, which reports to the one stored handler. A silent attempt that faults with an
 * error goes on to the interactive one under the same handler. A success only passes on the token
 * and user id; Token and IsLoggedIn change when a caller hands them to OnLogin. ResetLoginPayload
 * undoes that.
 */
#include "backend/federated_sign_in_manager.h"

#include "backend/game_links.h"
#include "services/platform.h"
#include "services/settings.h"

namespace pellido::Quenda::Auth {
namespace {

// Ids already on devices are stored under this key, so changing it would make them unreachable.
constexpr const char* kUserIdKey = "GOOGLE_ID";

services::IdentityClient& Identity() { return *services::Platform().identity; }

}  // namespace

// Empty when no id was stored, and also after ResetLoginPayload, which stores an empty one.
std::string FederatedSignInManager::UserId() const { return Backend::Game::GetPreference(kUserIdKey, std::string()); }

void FederatedSignInManager::SetUserId(const std::string& userId) {
  Backend::Game::SetPreference(kUserIdKey, userId);
  Backend::Game::SavePreferences();
}

void FederatedSignInManager::Configure() {
  // A configuration the client already has is kept, and only the two fields below are forced. The
  // web client id from the settings is used only when there is none.
  services::IdentityConfiguration configuration =
      Identity().HasConfiguration() ? Identity().Configuration()
                                    : services::IdentityConfiguration{services::GetSettings().webClientId};
  // Whatever else is set, the backend needs an id token and no game sign-in.
  configuration.requestIdToken = true;
  configuration.useGameSignIn = false;
  Identity().Configure(configuration);
}

void FederatedSignInManager::SignInSilently(Handler onComplete) {
  try {
    Configure();
    Log::Info("[FederatedSignInManager] Signing in silently");
    // The flag and the handler are set before the call, since OnSignInEnded depends on both when
    // the result arrives.
    isSilentAttempt = true;
    pending = std::move(onComplete);
    Identity().SignInSilently(
        IfAlive(*this, [this](const services::IdentityResult& result) { OnSignInEnded(result); }));
  } catch (const std::exception& error) {
    Log::Warning("[FederatedSignInManager] Silent sign-in failed: {}", error.what());
    if (onComplete) onComplete(false, {}, {});
  }
}

// Takes no handler of its own: the outcome goes to the one SignInSilently stored last, or to
// nobody if there was none.
void FederatedSignInManager::SignIn() {
  try {
    Configure();
    // Cleared so that a fault in the interactive attempt ends in a failure answer; left set,
    // OnSignInEnded would start SignIn again after each fault.
    isSilentAttempt = false;
    Identity().SignIn(IfAlive(*this, [this](const services::IdentityResult& result) { OnSignInEnded(result); }));
  } catch (const std::exception& error) {
    Log::Warning("[FederatedSignInManager] Sign-in failed: {}", error.what());
    Answer(false);
  }
}

void FederatedSignInManager::OnSignInEnded(const services::IdentityResult& result) {
  using Kind = services::IdentityResult::Status;
  try {
    switch (result.status) {
      case Kind::Faulted:
        // Guards the front() calls below, which need at least one error. A silent attempt that
        // ends here does not go on to the interactive one.
        if (result.errors.empty()) {
          Log::Warning("[FederatedSignInManager] Sign-in faulted without an error");
          return Answer(false);
        }
        Log::Warning("[FederatedSignInManager] Sign-in faulted: {} {}", result.errors.front().status,
                     result.errors.front().message);
        if (isSilentAttempt) return SignIn();
        return Answer(false);
      case Kind::Cancelled: Log::Info("[FederatedSignInManager] Sign-in cancelled"); return Answer(false);
      case Kind::Succeeded:
        Log::Info("[FederatedSignInManager] Welcome, {}", result.user.displayName);
        return Answer(true, result.user.idToken, result.user.userId);
    }
  } catch (const std::exception& error) {
    Log::Warning("[FederatedSignInManager] Sign-in ended badly: {}", error.what());
    Answer(false);
  }
}

// The handler stays stored after the answer, so a later SignIn reports to it again.
void FederatedSignInManager::Answer(bool isSuccess, const std::string& token, const std::string& userId) {
  // A copy: the handler may start another sign-in.
  const Handler handler = pending;
  if (handler) handler(isSuccess, token, userId);
}

// Only the user id is written to the device; the token and the flag last as long as this object.
void FederatedSignInManager::OnLogin(const std::string& token, const std::string& id) {
  Token = token;
  SetUserId(id);
  IsLoggedIn = true;
}

// Clears what OnLogin set and stops a sign-in in progress, but does not sign out of the provider;
// SignOut does that and leaves these fields alone.
void FederatedSignInManager::ResetLoginPayload() {
  Token.clear();
  SetUserId({});
  IsLoggedIn = false;
  StopSignInProcess();
}

void FederatedSignInManager::StopSignInProcess() {
  try {
    Identity().StopSignIn();
  } catch (const std::exception& error) {
    Log::Warning("[FederatedSignInManager] Stopping the sign-in failed: {}", error.what());
  }
}

void FederatedSignInManager::SignOut() {
  try {
    Log::Info("[FederatedSignInManager] Signing out");
    Identity().SignOut();
  } catch (const std::exception& error) {
    Log::Warning("[FederatedSignInManager] Signing out failed: {}", error.what());
  }
}

}  // namespace pellido::Quenda::Auth
