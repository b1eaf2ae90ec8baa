// Decides how the player signs in, as a guest or with a federated identity, and turns each failure into a start-up
// dialog. It holds the sign-in state that the rest of the game reads.
#pragma once

#include "backend/backend_callback_state.h"
#include "foundation/quenda_singleton.h"

namespace pellido::Quenda::Auth {

class UserManager : public Utils::Singleton<UserManager> {
 public:
  enum class LoginFailReason {
    RESTART_REQUESTED,
    QUIT_REQUESTED,
    SERVER_CLOSED,
    VERSION_UPDATE_REQUIRED,
    ACCESS_TOKEN_NOT_VALID,
    DEVICE_TIME_MANIPULATED,
    ACCOUNT_WITHDRAWN,
  };
  // `accountChanged` means that the guest account itself became the federated one, and so keeps its data.
  using LinkHandler = std::function<void(bool loginSuccess, bool accountChanged)>;

  bool IsInitialized = false;  // this start's sign-in has begun
  bool IsLoggedIn = false;
  std::string MemberID;  // the account's nickname at the backend

  // Kept in the preference store.
  bool IsGuest() const;
  void SetIsGuest(bool isGuest);
  bool IsPrivacyPolicyAgreed() const;
  void SetIsPrivacyPolicyAgreed(bool isAgreed);

  void Initialize();
  void ResetFlagsForAppRestart();
  // The device's half of signing out: every preference goes, and the saved state with it.
  void Logout();
  void ChangeToFederation(LinkHandler onComplete);
  // Silent if it can be.
  void GoogleLogin(std::function<void(bool)> onComplete);

  void OnBackendLogin(Backend::BackendCallbackState state, const Backend::Reply* bro);
  void OnLoginSuccess(const std::string& userNickName);
  // The texts are already translated; only the first two reasons show them.
  void OnLoginFailure(LoginFailReason failReason, const std::string& header = {}, const std::string& content = {});

 private:
  void Login();
  void LoginAsNewGuest();
  void LoginAsGuest();
  void LoginFederated();
  Backend::StateHandler BackendLoginHandler();
  void ForgetPreviousAccount();
  void OnLinkAnswered(Backend::BackendCallbackState state, const LinkHandler& onComplete);

  std::string prevId;  // the federated user that the device remembered when the sign-in began
  int retryLoginCount = 1;
};

}  // namespace pellido::Quenda::Auth
