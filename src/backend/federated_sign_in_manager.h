// Signs the player in with the federated identity provider and keeps the id token that the backend takes.
// One sign-in at a time: a new one takes over the handler of the one in progress.
#pragma once

#include "foundation/quenda_singleton.h"
#include "services/identity/identity_client.h"

namespace pellido::Quenda::Auth {

class FederatedSignInManager : public Utils::Singleton<FederatedSignInManager> {
 public:
  using Handler = std::function<void(bool isSuccess, const std::string& token, const std::string& userId)>;

  bool IsLoggedIn = false;
  // The id token of the last successful sign-in; never logged.
  std::string Token;

  // Kept on the device.
  std::string UserId() const;
  void SetUserId(const std::string& userId);

  // Falls back on the interactive sign-in when the silent one fails.
  void SignInSilently(Handler onComplete);
  void SignIn();
  void OnLogin(const std::string& token, const std::string& id);
  void ResetLoginPayload();
  void SignOut();
  void StopSignInProcess();

 private:
  void Configure();
  void OnSignInEnded(const services::IdentityResult& result);
  void Answer(bool isSuccess, const std::string& token = {}, const std::string& userId = {});

  bool isSilentAttempt = false;
  Handler pending;
};

}  // namespace pellido::Quenda::Auth
