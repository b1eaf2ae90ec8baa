/*
 * Keeps the state of the game service in one SQLite file and gives the operator's side its writes:
 * settings, mail, notices, coupons, tables and blocks. The constructor opens the file and brings
 * its tables up to date, so every other method can rely on them. Rewards pass through
 * ParseRewards, which checks them, into drafts and are stored as JSON text by RewardsJson.
 * Rejected input throws std::invalid_argument before anything is written.
 */
#include "services/backend/backend_store.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <sys/stat.h>

#include <nlohmann/json.hpp>

#include "services/backend/backend_client.h"
#include "services/secure_random.h"

namespace services {

using Json = nlohmann::ordered_json;

namespace {}  // namespace

BackendStore::BackendStore(const std::filesystem::path& file, std::string mailAuthor)
    : mailAuthor_(std::move(mailAuthor)) {
  // Has to be asked before the open, which creates the file. The narrow file mode is then set
  // before write-ahead logging starts, because SQLite gives its side files the permissions of the
  // database file.
  const bool isNew = !std::filesystem::exists(file);
  db_ = std::make_unique<SQLite::Database>(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
  // Accounts, rows and logs belong to the player alone.
  if (isNew) chmod(file.c_str(), S_IRUSR | S_IWUSR);
  // When another process holds the lock, a statement waits up to 2 seconds for it instead of
  // failing at once.
  db_->setBusyTimeout(2000);
  // A write-ahead log survives a killed game and lets pellido-admin write while the game reads.
  db_->exec("PRAGMA journal_mode = WAL");
  // With a write-ahead log, NORMAL syncs at checkpoints rather than at each commit: a power cut
  // may lose the last commits but does not corrupt the file.
  db_->exec("PRAGMA synchronous = NORMAL");
  CreateTables();
}

// Defined here, where the SQLiteCpp header makes the database type complete, as deleting it
// through the smart pointer requires.
BackendStore::~BackendStore() = default;

void BackendStore::CreateTables() {
  // Runs at every start and leaves existing tables as they are, so a new column in this text
  // reaches old files only through an ALTER TABLE like the one below. AUTOINCREMENT keeps seq from
  // reusing numbers after deletes, which makes it a true order of insertion. A NULL recipient
  // marks mail for everyone.
  db_->exec(R"(
    CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS accounts (
      in_date TEXT PRIMARY KEY, guest_id TEXT UNIQUE, federation_id TEXT UNIQUE, nickname TEXT UNIQUE,
      country TEXT, refresh_token TEXT UNIQUE, blocked INTEGER NOT NULL DEFAULT 0, created_at TEXT NOT NULL,
      device_id TEXT);
    CREATE TABLE IF NOT EXISTS blocked_devices (device_id TEXT PRIMARY KEY);
    CREATE TABLE IF NOT EXISTS rows (
      seq INTEGER PRIMARY KEY AUTOINCREMENT, table_name TEXT NOT NULL, in_date TEXT NOT NULL UNIQUE,
      owner TEXT NOT NULL, columns TEXT NOT NULL, updated_at TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS logs (
      seq INTEGER PRIMARY KEY AUTOINCREMENT, owner TEXT NOT NULL, name TEXT NOT NULL, columns TEXT NOT NULL,
      created_at TEXT NOT NULL, expires_at TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS chart_files (
      file_id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT NOT NULL, rows TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS charts (
      name TEXT PRIMARY KEY, explain TEXT NOT NULL, file_id INTEGER NOT NULL, old TEXT NOT NULL DEFAULT '');
    CREATE TABLE IF NOT EXISTS mail (
      seq INTEGER PRIMARY KEY AUTOINCREMENT, in_date TEXT NOT NULL UNIQUE, recipient TEXT, title TEXT NOT NULL,
      content TEXT NOT NULL, items TEXT NOT NULL, author TEXT NOT NULL, sent_at TEXT NOT NULL,
      expires_at TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS mail_received (mail TEXT NOT NULL, account TEXT NOT NULL, PRIMARY KEY (mail, account));
    CREATE TABLE IF NOT EXISTS coupons (
      code TEXT PRIMARY KEY, items TEXT NOT NULL, expires_at TEXT NOT NULL, max_uses INTEGER NOT NULL,
      uses INTEGER NOT NULL DEFAULT 0);
    CREATE TABLE IF NOT EXISTS coupon_uses (code TEXT NOT NULL, account TEXT NOT NULL, PRIMARY KEY (code, account));
    CREATE TABLE IF NOT EXISTS notices (
      seq INTEGER PRIMARY KEY AUTOINCREMENT, in_date TEXT NOT NULL UNIQUE, title TEXT NOT NULL,
      content TEXT NOT NULL, link_url TEXT NOT NULL, image_key TEXT NOT NULL, posted_at TEXT NOT NULL);
  )");
  // Files from before devices were recorded.
  if (!db_->execAndGet("SELECT COUNT(*) FROM pragma_table_info('accounts') WHERE name = 'device_id'").getInt())
    db_->exec("ALTER TABLE accounts ADD COLUMN device_id TEXT");
}

// Empty means not yet seeded, whatever the tables hold. MarkSeeded therefore belongs after the
// seeding: a run that stops before it still counts as empty at the next start.
bool BackendStore::IsEmpty() { return Setting("seeded_at", "").empty(); }

void BackendStore::MarkSeeded(engine::DateTime utcNow) { SetSetting("seeded_at", ServiceTimeText(utcNow)); }

// The fallback stands in only for a missing key; a stored empty string is returned as it is.
std::string BackendStore::Setting(const std::string& key, const std::string& fallback) {
  SQLite::Statement query(*db_, "SELECT value FROM settings WHERE key = ?");
  query.bind(1, key);
  return query.executeStep() ? query.getColumn(0).getString() : fallback;
}

void BackendStore::SetSetting(const std::string& key, const std::string& value) {
  SQLite::Statement update(*db_,
                           "INSERT INTO settings (key, value) VALUES (?, ?) "
                           "ON CONFLICT (key) DO UPDATE SET value = excluded.value");
  update.bind(1, key);
  update.bind(2, value);
  update.exec();
}

namespace {

// Writes all four keys for each reward, under the names that ParseRewards and the service read
// back.
Json RewardsJson(const std::vector<Reward>& rewards) {
  Json list = Json::array();
  for (const Reward& reward : rewards)
    list.push_back(
        {{"Type", reward.type}, {"Amount", reward.amount}, {"Index", reward.index}, {"Grade", reward.grade}});
  return list;
}

}  // namespace

// The random tail tells apart entries made at the same time text. Should two ids still collide,
// the unique in_date columns make the insert throw.
std::string NewEntryId(engine::DateTime utcNow) { return ServiceTimeText(utcNow) + "-" + RandomHex(4); }

// Only Type and Amount are required. [{"Type":1,"Amount":5}] gives type "1", amount 5, index 0 and
// grade 0, while a missing Amount reads as 0 and is refused. An empty list is valid and gives no
// rewards.
std::vector<Reward> ParseRewards(const std::string& json) {
  Json list;
  try {
    list = Json::parse(json);
  } catch (const std::exception& error) {
    throw std::invalid_argument(std::string("Rewards are not JSON: ") + error.what());
  }
  if (!list.is_array()) throw std::invalid_argument("Rewards must be a list");
  std::vector<Reward> rewards;
  for (const Json& each : list) {
    if (!each.is_object() || !each.contains("Type")) throw std::invalid_argument("Each reward needs a Type");
    Reward reward;
    reward.type = each["Type"].is_string() ? each["Type"].get<std::string>() : each["Type"].dump();
    reward.amount = each.value("Amount", 0);
    reward.index = each.value("Index", 0);
    reward.grade = each.value("Grade", 0);
    if (reward.amount <= 0) throw std::invalid_argument("A reward's Amount must be above 0");
    rewards.push_back(reward);
  }
  return rewards;
}

std::string BackendStore::SendMail(const MailDraft& mail, engine::DateTime utcNow) {
  std::optional<std::string> recipient;
  if (!mail.recipient.empty()) {
    // The operator may name a player by id or nickname, but the mail stores the id, since that is
    // what the service compares and a nickname can change.
    SQLite::Statement find(*db_, "SELECT in_date FROM accounts WHERE in_date = ? OR nickname = ?");
    find.bind(1, mail.recipient);
    find.bind(2, mail.recipient);
    if (!find.executeStep()) throw std::invalid_argument("No player " + mail.recipient);
    recipient = find.getColumn(0).getString();
  }
  const std::string id = NewEntryId(utcNow);
  SQLite::Statement insert(*db_,
                           "INSERT INTO mail (in_date, recipient, title, content, items, author, sent_at, expires_at) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
  insert.bind(1, id);
  // Without a recipient, parameter 2 stays unbound, which SQLite stores as NULL, and the mail goes
  // to everyone.
  if (recipient) insert.bind(2, *recipient);
  insert.bind(3, mail.title);
  insert.bind(4, mail.content);
  insert.bind(5, RewardsJson(mail.rewards).dump());
  insert.bind(6, mail.author.empty() ? mailAuthor_ : mail.author);
  insert.bind(7, ServiceTimeText(utcNow));
  insert.bind(8, ServiceTimeText(utcNow + mail.lifetime));
  insert.exec();
  return id;
}

// Link and picture may be empty but not NULL; the service leaves empty ones out of its answer.
std::string BackendStore::AddNotice(const NoticeDraft& notice, engine::DateTime utcNow) {
  const std::string id = NewEntryId(utcNow);
  SQLite::Statement insert(*db_,
                           "INSERT INTO notices (in_date, title, content, link_url, image_key, posted_at) "
                           "VALUES (?, ?, ?, ?, ?, ?)");
  insert.bind(1, id);
  insert.bind(2, notice.title);
  insert.bind(3, notice.content);
  insert.bind(4, notice.linkUrl);
  insert.bind(5, notice.imageKey);
  insert.bind(6, ServiceTimeText(utcNow));
  insert.exec();
  return id;
}

// An existing code keeps its rewards, expiry and count of uses. The insert is then ignored,
// changes no row, and the result is false.
bool BackendStore::AddCoupon(const CouponDraft& coupon, engine::DateTime utcNow) {
  SQLite::Statement insert(*db_,
                           "INSERT OR IGNORE INTO coupons (code, items, expires_at, max_uses) VALUES (?, ?, ?, ?)");
  insert.bind(1, coupon.code);
  insert.bind(2, RewardsJson(coupon.rewards).dump());
  insert.bind(3, ServiceTimeText(utcNow + coupon.lifetime));
  insert.bind(4, coupon.maxUses);
  return insert.exec() == 1;
}

// The rows are checked before the transaction opens, so a malformed table leaves the current one
// in use.
void BackendStore::LoadTable(const std::string& name, const std::string& explain, const std::string& rowsJson) {
  const Json rows = Json::parse(rowsJson);
  if (!rows.is_array()) throw std::invalid_argument("A table is a list of rows");
  for (const Json& row : rows)
    if (!row.is_object()) throw std::invalid_argument("Each row of a table is an object");

  SQLite::Transaction transaction(*db_);
  SQLite::Statement file(*db_, "INSERT INTO chart_files (name, rows) VALUES (?, ?)");
  file.bind(1, name);
  file.bind(2, rows.dump());
  file.exec();
  // Must be read before the insert into charts, which would replace the last row id with its own.
  const int64_t fileId = db_->getLastInsertRowid();
  // The right-hand sides see the row as it was before the update, so `old` receives the previous
  // file id. If a first load makes file 7 and the next makes file 8, the chart ends with file_id 8
  // and old "7".
  SQLite::Statement chart(*db_,
                          "INSERT INTO charts (name, explain, file_id) VALUES (?, ?, ?) "
                          "ON CONFLICT (name) DO UPDATE SET explain = excluded.explain, "
                          "old = charts.file_id, file_id = excluded.file_id");
  chart.bind(1, name);
  chart.bind(2, explain);
  chart.bind(3, fileId);
  chart.exec();
  transaction.commit();
}

void BackendStore::SetVersion(const std::string& version, int type) {
  SetSetting("version", version);
  SetSetting("version_type", std::to_string(type));
}

void BackendStore::SetMaintenance(bool isOn) { SetSetting("maintenance", isOn ? "1" : "0"); }

// True means that an account matched by id or nickname, even if it already had this state, because
// SQLite counts matched rows as changed.
bool BackendStore::SetAccountBlocked(const std::string& account, bool isBlocked) {
  SQLite::Statement update(*db_, "UPDATE accounts SET blocked = ? WHERE in_date = ? OR nickname = ?");
  update.bind(1, isBlocked ? 1 : 0);
  update.bind(2, account);
  update.bind(3, account);
  return update.exec() > 0;
}

// Both statements take the device id as their one parameter, so the bind serves either. Blocking
// twice or unblocking an unknown device does nothing.
void BackendStore::SetDeviceBlocked(const std::string& deviceId, bool isBlocked) {
  SQLite::Statement update(*db_, isBlocked ? "INSERT OR IGNORE INTO blocked_devices (device_id) VALUES (?)"
                                           : "DELETE FROM blocked_devices WHERE device_id = ?");
  update.bind(1, deviceId);
  update.exec();
}

// The fields are filled by position, so the SELECT must keep the order of AccountInfo. The fourth
// is true for guests, the reverse of the federation flag that the service reads.
std::vector<AccountInfo> BackendStore::Accounts() {
  std::vector<AccountInfo> accounts;
  SQLite::Statement query(*db_,
                          "SELECT in_date, IFNULL(nickname, ''), IFNULL(device_id, ''), federation_id IS NULL, "
                          "blocked FROM accounts ORDER BY created_at");
  while (query.executeStep())
    accounts.push_back({query.getColumn(0).getString(), query.getColumn(1).getString(), query.getColumn(2).getString(),
                        query.getColumn(3).getInt() != 0, query.getColumn(4).getInt() != 0});
  return accounts;
}

}  // namespace services
