// The identity provider of this machine: a few named accounts kept in the data folder, chosen in a small account
// picker over the game. A silent sign-in takes the account chosen last, until it signs out.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/scene/node.h"
#include "engine/time/clock.h"
#include "services/identity/identity_client.h"
#include "services/identity/identity_token.h"

namespace services {

class LocalIdentity final : public IdentityClient {
 public:
  struct Account {
    std::string id, name;
  };

  LocalIdentity(const std::filesystem::path& dataFolder, std::shared_ptr<const engine::Clock> clock);

  // For the game backend: the user id of a token issued here for `audience`.
  std::optional<std::string> Verify(const std::string& token, const std::string& audience) const;

  const std::vector<Account>& accounts() const { return accounts_; }
  // What a person does in the picker. A new name makes a new account.
  void Choose(const std::string& name);
  void Cancel();

  bool HasConfiguration() const override { return hasConfiguration_; }
  const IdentityConfiguration& Configuration() const override { return configuration_; }
  void Configure(IdentityConfiguration configuration) override;
  void SignInSilently(Handler handler) override;
  void SignIn(Handler handler) override;
  void StopSignIn() override { Cancel(); }
  void SignOut() override;

  static constexpr size_t kMaxShownAccounts = 4;

 private:
  void OpenPicker();
  void ClosePicker();
  IdentityResult Success(const Account& account) const;
  void Load();
  void Store() const;

  std::filesystem::path file_;
  std::shared_ptr<const engine::Clock> clock_;
  IdentityTokens tokens_;
  IdentityConfiguration configuration_;
  bool hasConfiguration_ = false;
  std::vector<Account> accounts_;
  std::string signedInId_;
  Handler pending_;
  engine::Handle<engine::Node> picker_;
};

}  // namespace services
