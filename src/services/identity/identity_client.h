// The federated identity provider: it signs a person in and vouches for them with an id token that the game backend
// checks. Every sign-in answers later, on the main thread, and never inside the call.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace services {

struct IdentityConfiguration {
  std::string webClientId;  // the audience of the id token
  bool requestIdToken = true;
  bool useGameSignIn = false;
};

struct IdentityUser {
  std::string displayName;
  std::string idToken;  // a secret: never log it
  std::string userId;
};

struct IdentityError {
  int status = 0;
  std::string message;
};

struct IdentityResult {
  enum class Status { Faulted, Cancelled, Succeeded };

  Status status = Status::Faulted;
  std::vector<IdentityError> errors;  // when faulted; may be empty
  IdentityUser user;                  // when succeeded
};

class IdentityClient {
 public:
  using Handler = std::function<void(const IdentityResult&)>;

  // A silent sign-in needs a person who signed in before on this device and has not signed out.
  static constexpr int kSignInRequired = 4;

  virtual ~IdentityClient() = default;

  virtual bool HasConfiguration() const = 0;
  virtual const IdentityConfiguration& Configuration() const = 0;
  virtual void Configure(IdentityConfiguration configuration) = 0;

  virtual void SignInSilently(Handler handler) = 0;
  // Lets the person choose an account.
  virtual void SignIn(Handler handler) = 0;
  // Ends a sign-in in progress; its handler hears that it was cancelled.
  virtual void StopSignIn() = 0;
  virtual void SignOut() = 0;
};

}  // namespace services
