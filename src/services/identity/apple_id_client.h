// Sign-in with an Apple ID. Only some platforms have it: elsewhere Platform().appleId is null.
#pragma once

#include <functional>
#include <string>

namespace services {

struct AppleIdCredential {
  std::string user;
  std::string identityToken;  // UTF-8; a secret
  std::string state;
};

enum class AppleIdCredentialState { Revoked, Authorized, NotFound, Transferred };

class AppleIdClient {
 public:
  using CredentialHandler = std::function<void(bool isSuccess, const AppleIdCredential& credential)>;

  virtual ~AppleIdClient() = default;

  // Drives the client; call once a frame.
  virtual void Update() = 0;
  virtual void LoginWithEmail(const std::string& nonce, const std::string& state, CredentialHandler handler) = 0;
  virtual void QuickLogin(const std::string& nonce, const std::string& state, CredentialHandler handler) = 0;
  virtual void GetCredentialState(const std::string& user, std::function<void(AppleIdCredentialState)> handler) = 0;
};

}  // namespace services
