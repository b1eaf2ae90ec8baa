// The rules of the embedded game service over its store, for one account: who may sign in, which rows and mail are
// theirs, and what a coupon pays. Every answer is a Reply with the codes and texts that a real service would give.
#pragma once

#include <optional>
#include <string>

#include "services/backend/backend_client.h"
#include "services/backend/backend_store.h"

namespace services {

class BackendService {
 public:
  explicit BackendService(BackendStore& store) : db_(store.db()), store_(store) {}

  // The guest id and the session token are kept only as digests.
  struct Account {
    std::string inDate, nickname, refreshTokenDigest;
    bool isBlocked = false, isFederated = false;
  };

  std::optional<Account> FindAccount(const char* column, const std::string& value);

  // A new account for the guest id or the federated identity.
  Account CreateAccount(const char* column, const std::string& value, engine::DateTime now);

  // A new session on this device replaces the account's last one.
  std::string NewSession(const std::string& account, const std::string& deviceId);

  bool IsDeviceBlocked(const std::string& deviceId);
  bool IsMaintenance();
  std::string Version();
  std::string VersionType();

  Reply CheckNickname(const std::string& nickname);
  Reply SetNickname(const std::string& account, const std::string& nickname);
  void SetCountry(const std::string& account, Country country);
  Reply ChangeToFederation(const std::string& account, const std::optional<std::string>& federationId);
  void Withdraw(const std::string& account);

  // --- Rows
  Reply MyRows(const std::string& account, const std::string& table);
  Reply Insert(const std::string& account, const std::string& table, const Columns& columns, engine::DateTime now);
  Reply Update(const std::string& account, const std::string& table, const std::string& inDate,
               const std::string& owner, const Columns& columns, engine::DateTime now);
  Reply Log(const std::string& account, const std::string& name, const Columns& columns, int days,
            engine::DateTime now);

  // --- What the operator publishes
  Reply ChartList();
  Reply ChartContents(const std::string& fileId);
  // Mail that the account may still receive, newest first.
  Reply PostList(const std::string& account, int limit, engine::DateTime now);

  // Checks and takes the mail in one transaction, so that it pays once.
  Reply Receive(const std::string& account, const std::optional<std::string>& inDate, engine::DateTime now);
  Reply Coupon(const std::string& account, const std::string& code, engine::DateTime now);
  Reply Notices();

 private:
  SQLite::Database& db_;
  BackendStore& store_;
};

}  // namespace services
