// The service's side of the embedded game backend: one SQLite file in the data folder with the accounts, the players'
// rows and logs, and what the operator publishes. The game reaches it only through LocalBackend; pellido-admin opens
// the same file for the operator. Every statement binds its values.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/time/date_time.h"

namespace SQLite {
class Database;
}

namespace services {

// One reward as the operator writes it: {"Type": "Gem", "Amount": 50, "Index": 0, "Grade": 0}.
struct Reward {
  std::string type;  // an item name, or its number
  int amount = 0;
  int index = 0;
  int grade = 0;
};

struct MailDraft {
  std::string title, content;
  std::vector<Reward> rewards;  // none for a letter
  engine::TimeSpan lifetime = engine::TimeSpan::FromDays(30);
  std::string recipient;  // a nickname or an account id; empty for every player
  std::string author;     // empty for the store's own mail author
};

struct NoticeDraft {
  std::string title, content;
  std::string linkUrl, imageKey;  // optional
};

struct CouponDraft {
  std::string code;
  std::vector<Reward> rewards;
  engine::TimeSpan lifetime = engine::TimeSpan::FromDays(365);
  int maxUses = 0;  // over all players; 0 for no limit
};

struct AccountInfo {
  std::string inDate, nickname;
  std::string deviceId;  // of the last sign-in
  bool isGuest = false, isBlocked = false;
};

class BackendStore {
 public:
  // Opens the file, making it and its tables when need be. Throws std::runtime_error when it cannot.
  // `mailAuthor` signs the mail whose draft names no author.
  BackendStore(const std::filesystem::path& file, std::string mailAuthor);
  BackendStore(const BackendStore&) = delete;
  BackendStore& operator=(const BackendStore&) = delete;
  ~BackendStore();

  SQLite::Database& db() { return *db_; }
  // True until the first seeding is recorded.
  bool IsEmpty();
  void MarkSeeded(engine::DateTime utcNow);

  // --- Operator. Times are UTC. Each returns the new entry's id.
  std::string SendMail(const MailDraft& mail, engine::DateTime utcNow);
  std::string AddNotice(const NoticeDraft& notice, engine::DateTime utcNow);
  // False when the code is taken.
  bool AddCoupon(const CouponDraft& coupon, engine::DateTime utcNow);
  // `rows` is a JSON array of plain objects. A new version of a table replaces the one the game reads.
  void LoadTable(const std::string& name, const std::string& explain, const std::string& rowsJson);
  void SetVersion(const std::string& version, int type);
  void SetMaintenance(bool isOn);
  // By nickname or account id. False when there is no such account.
  bool SetAccountBlocked(const std::string& account, bool isBlocked);
  void SetDeviceBlocked(const std::string& deviceId, bool isBlocked);
  std::vector<AccountInfo> Accounts();

  // --- What the service keeps about itself.
  std::string Setting(const std::string& key, const std::string& fallback);
  void SetSetting(const std::string& key, const std::string& value);

 private:
  void CreateTables();

  std::unique_ptr<SQLite::Database> db_;
  std::string mailAuthor_;
};

// The id ("inDate") of a new account, row, mail or notice: its time, then a random tail, so that two entries made in
// one millisecond still differ.
std::string NewEntryId(engine::DateTime utcNow);

// Reads a reward list such as [{"Type": "Gold", "Amount": 1000}] (as text). Throws std::invalid_argument.
std::vector<Reward> ParseRewards(const std::string& json);

}  // namespace services
