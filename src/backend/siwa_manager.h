// Sign-in with an Apple ID, where the platform has one. No road of the start-up uses it: the sign-in choice sends its
// Apple button to the federated sign-in. Where the platform has no Apple ID client, the manager removes itself.
#pragma once

#include "foundation/quenda_singleton.h"
#include "services/identity/apple_id_client.h"

namespace pellido::Quenda::Auth {

// The lower-case hexadecimal SHA-256 of a text.
std::string Sha256Hex(std::string_view text);

class SIWAManager : public Utils::Singleton<SIWAManager> {
 public:
  static constexpr const char* kStoredIdKey = "SIWA_ID";

  bool IsLoggedIn = false;
  bool IsAutoLoggedIn = false;
  std::string Token;     // the identity token; never logged
  std::string RawNonce;  // the random text whose digest went out as the nonce

  // The handler hears whether a credential was accepted.
  void SignIn(std::function<void(bool)> onComplete);
  void QuickSignIn(std::function<void(bool)> onComplete);
  // False at once without a stored id.
  bool CheckCredentialState(std::function<void(bool)> onComplete);
  void SignOut();

 private:
  void OnStart() override;
  void OnTick() override;
  // Fresh digests for the next request.
  void MakeNonceAndState();
  services::AppleIdClient::CredentialHandler Accept(std::function<void(bool)> onComplete);

  std::string nonce, state;
};

}  // namespace pellido::Quenda::Auth
