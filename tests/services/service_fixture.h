// The local services on a fresh data folder, in a running App without the game's scenes.
#pragma once

#include <nlohmann/json.hpp>

#include "services/backend/local_backend.h"
#include "services/identity/local_identity.h"
#include "services/settings.h"
#include "support/driver.h"
#include "support/temp_folder.h"

namespace pellido {

using Json = nlohmann::ordered_json;

class ServiceDriver : public Driver {
 public:
  explicit ServiceDriver(DateTime now = kTestStart) : Driver(1, now) { Launch(); }

  const std::filesystem::path& dataFolder() const { return folder_.path(); }
  std::shared_ptr<const Clock> sharedClock() { return {std::shared_ptr<void>(), &clock()}; }
  services::LocalIdentity& identity() { return *identity_; }
  services::LocalBackend& backend() { return *backend_; }

  // A later start of the game on the same data folder.
  void Relaunch() {
    backend_.reset();
    identity_.reset();
    Launch();
  }

  // What a person chosen in the picker would hand the backend.
  std::string TokenFor(const std::string& name) {
    std::string token;
    identity_->SignIn([&](const services::IdentityResult& result) { token = result.user.idToken; });
    identity_->Choose(name);
    Step();
    return token;
  }

  // Signs a fresh guest in and names them.
  void SignInGuest(const std::string& nickname) {
    ASSERT_TRUE(backend_->Initialize().isSuccess);
    ASSERT_TRUE(backend_->GuestLogin().isSuccess);
    if (!nickname.empty()) ASSERT_TRUE(backend_->CreateNickname(nickname).isSuccess);
  }

  // Sends an asynchronous request and polls until it is answered.
  template <class Request>
  services::Reply Await(Request request) {
    std::optional<services::Reply> reply;
    request([&](const services::Reply& answer) { reply = answer; });
    EXPECT_FALSE(reply) << "answered inside the call";
    backend_->PollReplies();
    EXPECT_TRUE(reply) << "not answered at the next poll";
    return reply.value_or(services::Reply{});
  }

  static Json Body(const services::Reply& reply) { return Json::parse(reply.json); }

 private:
  void Launch() {
    identity_ = std::make_shared<services::LocalIdentity>(folder_.path(), sharedClock());
    identity_->Configure({services::GetSettings().webClientId});
    backend_ = std::make_unique<services::LocalBackend>(
        folder_.path(), sharedClock(),
        [this](const std::string& token) { return identity_->Verify(token, services::GetSettings().webClientId); });
  }

  TempFolder folder_;
  std::shared_ptr<services::LocalIdentity> identity_;
  std::unique_ptr<services::LocalBackend> backend_;
};

}  // namespace pellido
