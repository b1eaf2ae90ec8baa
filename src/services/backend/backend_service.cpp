/*
 * Requests of the game service become SQL on the store's database and come back as a Reply with a
 * JSON body. An account is known by its in_date text, which FindAccount and CreateAccount hand out
 * and the other methods take as `account`. Broken rules return a Fail reply, while SQLite errors
 * leave as exceptions. Update, Withdraw, Receive and Coupon hold a transaction, so a return or
 * throw before the commit rolls their work back. The caller passes the time in, and expiry
 * compares ServiceTimeText strings, so that format has to sort in time order.
 */
#include "services/backend/backend_service.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <nlohmann/json.hpp>

#include "engine/text/utf8.h"
#include "services/backend/typed_json.h"
#include "services/secure_random.h"

namespace services {

using Json = nlohmann::ordered_json;
using engine::DateTime;
using engine::TimeSpan;

namespace {

// Reported until SetVersion stores a value in the settings table.
constexpr const char* kDefaultVersion = "1.0.0";
constexpr size_t kMaxNicknameLength = 20;
constexpr int kMaxPostListLimit = 100;
// The mail that an account may still receive: its own and everyone's, live and not yet taken.
constexpr const char* kOpenMail =
    "FROM mail WHERE (recipient IS NULL OR recipient = :account) AND expires_at > :now "
    "AND in_date NOT IN (SELECT mail FROM mail_received WHERE account = :account)";

Reply Fail(std::string status, std::string error, std::string message, Reply::Kind kind = Reply::Kind::Other) {
  return Reply::Failure(std::move(status), std::move(error), std::move(message), kind);
}
Reply NoContent() { return Reply::Success("{}", "204"); }
Reply Ok(const Json& body) { return Reply::Success(body.dump()); }

// The switch has no default, so a compiler can warn when a new Country lacks a case. A value
// outside the enum falls through to the final return and counts as "US".
const char* CountryCode(Country country) {
  switch (country) {
    case Country::China: return "CN";
    case Country::Taiwan: return "TW";
    case Country::France: return "FR";
    case Country::Germany: return "DE";
    case Country::Indonesia: return "ID";
    case Country::Japan: return "JP";
    case Country::SouthKorea: return "KR";
    case Country::Portugal: return "PT";
    case Country::Russia: return "RU";
    case Country::Spain: return "ES";
    case Country::Thailand: return "TH";
    case Country::UnitedStates: return "US";
  }
  return "US";
}

// The reward as a mail list shows it ("itemCount" as text) or as a receipt gives it (as a number).
Json RewardEntry(const Json& stored, bool countAsText) {
  // Type may be stored as text or as another JSON value: "Gold" stays Gold and the number 3
  // becomes "3". Index and Grade go out as text in both forms; countAsText changes only itemCount,
  // so an Amount of 5 gives "5" in a list and 5 in a receipt.
  const Json type = stored.value("Type", Json(""));
  Json item = {{"Type", type.is_string() ? type.get<std::string>() : type.dump()},
               {"Index", std::to_string(stored.value("Index", 0))},
               {"Grade", std::to_string(stored.value("Grade", 0))}};
  const int count = stored.value("Amount", 0);
  return {{"item", item}, {"itemCount", countAsText ? Json(std::to_string(count)) : Json(count)}};
}

Json RewardEntries(const std::string& storedJson, bool countAsText) {
  Json entries = Json::array();
  for (const Json& stored : Json::parse(storedJson)) entries.push_back(RewardEntry(stored, countAsText));
  return entries;
}

// The length counts decoded letters, not bytes, so 20 Korean letters pass although they take 60
// bytes. Text that does not survive decoding and encoding unchanged is refused, which keeps
// malformed UTF-8 out of the table.
bool IsValidNickname(const std::string& nickname) {
  if (nickname.empty() || nickname.front() == ' ' || nickname.back() == ' ') return false;
  const std::u32string letters = engine::DecodeUtf8(nickname);
  if (engine::EncodeUtf8(letters) != nickname || letters.size() > kMaxNicknameLength) return false;
  // The parameter is an unsigned char because a plain char may be signed, and the bytes of
  // non-ASCII letters would then be negative and count as control characters.
  return std::none_of(nickname.begin(), nickname.end(), [](unsigned char c) { return c < ' ' || c == 0x7F; });
}

Json ColumnsJson(const Columns& columns) {
  Json object = Json::object();
  for (const auto& [name, text] : columns) object[name] = text;
  return object;
}

}  // namespace

// These settings are read from the database on each call, so a change that another process commits
// is seen without a restart.
bool BackendService::IsMaintenance() { return store_.Setting("maintenance", "0") == "1"; }
std::string BackendService::Version() { return store_.Setting("version", kDefaultVersion); }
std::string BackendService::VersionType() { return store_.Setting("version_type", "1"); }

// `column` becomes part of the SQL text, so it has to be a fixed column name from the code; only
// `value` is bound. The columns that this file passes are unique, so one step finds the sole
// match. NULL nicknames and tokens come back as empty strings. A search by refresh_token needs the
// digest, since NewSession stores nothing else.
std::optional<BackendService::Account> BackendService::FindAccount(const char* column, const std::string& value) {
  SQLite::Statement query(db_, std::string("SELECT in_date, IFNULL(nickname, ''), IFNULL(refresh_token, ''), "
                                           "blocked, federation_id IS NOT NULL FROM accounts WHERE ") +
                                   column + " = ?");
  query.bind(1, value);
  if (!query.executeStep()) return std::nullopt;
  return Account{query.getColumn(0).getString(), query.getColumn(1).getString(), query.getColumn(2).getString(),
                 query.getColumn(3).getInt() != 0, query.getColumn(4).getInt() != 0};
}

// A new account for the guest id or the federated identity.
BackendService::Account BackendService::CreateAccount(const char* column, const std::string& value, DateTime now) {
  // The identity column that is not named stays NULL, and SQLite lets a UNIQUE column hold many
  // NULLs. The value is stored as given, so a guest id must already be a digest. An identity that
  // is already taken breaks the UNIQUE rule and throws.
  const std::string inDate = NewEntryId(now);
  SQLite::Statement insert(db_,
                           std::string("INSERT INTO accounts (in_date, created_at, ") + column + ") VALUES (?, ?, ?)");
  insert.bind(1, inDate);
  insert.bind(2, ServiceTimeText(now));
  insert.bind(3, value);
  insert.exec();
  return *FindAccount("in_date", inDate);
}

// A new session on this device replaces the account's last one.
std::string BackendService::NewSession(const std::string& account, const std::string& deviceId) {
  // The plain token exists only in the return value. The account row has room for one digest, so
  // overwriting it ends the earlier session: the old token no longer matches any row.
  const std::string token = RandomHex(24);
  SQLite::Statement update(db_, "UPDATE accounts SET refresh_token = ?, device_id = ? WHERE in_date = ?");
  update.bind(1, Sha256Hex(token));
  update.bind(2, deviceId);
  update.bind(3, account);
  update.exec();
  return token;
}

bool BackendService::IsDeviceBlocked(const std::string& deviceId) {
  SQLite::Statement query(db_, "SELECT 1 FROM blocked_devices WHERE device_id = ?");
  query.bind(1, deviceId);
  return query.executeStep();
}

Reply BackendService::CheckNickname(const std::string& nickname) {
  if (!IsValidNickname(nickname)) return Fail("400", "BadParameterException", "bad nickname is not allowed");
  // The search covers the caller's own account as well, so sending the name that it already has
  // also answers 409.
  if (FindAccount("nickname", nickname)) return Fail("409", "DuplicatedParameterException", "Duplicated nickname");
  return NoContent();
}

Reply BackendService::SetNickname(const std::string& account, const std::string& nickname) {
  if (Reply check = CheckNickname(nickname); !check.isSuccess) return check;
  SQLite::Statement update(db_, "UPDATE accounts SET nickname = ? WHERE in_date = ?");
  update.bind(1, nickname);
  update.bind(2, account);
  update.exec();
  return NoContent();
}

void BackendService::SetCountry(const std::string& account, Country country) {
  SQLite::Statement update(db_, "UPDATE accounts SET country = ? WHERE in_date = ?");
  update.bind(1, CountryCode(country));
  update.bind(2, account);
  update.exec();
}

Reply BackendService::ChangeToFederation(const std::string& account, const std::optional<std::string>& federationId) {
  // The account must exist, because the result is used without a check. The order of the tests
  // fixes the answer: a federated account gets 400 even when no federation id came with the
  // request.
  const std::optional<Account> own = FindAccount("in_date", account);
  if (own->isFederated) return Fail("400", "BadParameterException", "bad federation: the account is federated");
  if (!federationId)
    return Fail("400", "UndefinedParameterException", "undefined federation_access_token is not valid");
  if (FindAccount("federation_id", *federationId))
    return Fail("409", "DuplicatedParameterException", "Duplicated federationId");
  // Clearing guest_id in the same statement turns the account over in one step. The guest id no
  // longer finds this account, and since the column is unique, that id becomes free for a new
  // guest account.
  SQLite::Statement update(db_, "UPDATE accounts SET federation_id = ?, guest_id = NULL WHERE in_date = ?");
  update.bind(1, *federationId);
  update.bind(2, account);
  update.exec();
  return NoContent();
}

// The transaction removes the account with everything filed under its id, or nothing if a
// statement throws. Each statement takes the id as its single parameter, which lets one loop serve
// them all. The uses counter in coupons is left alone, so withdrawing does not give a coupon use
// back.
void BackendService::Withdraw(const std::string& account) {
  SQLite::Transaction transaction(db_);
  for (const char* statement :
       {"DELETE FROM rows WHERE owner = ?", "DELETE FROM logs WHERE owner = ?",
        "DELETE FROM mail_received WHERE account = ?", "DELETE FROM mail WHERE recipient = ?",
        "DELETE FROM coupon_uses WHERE account = ?", "DELETE FROM accounts WHERE in_date = ?"}) {
    SQLite::Statement remove(db_, statement);
    remove.bind(1, account);
    remove.exec();
  }
  transaction.commit();
}

// An unknown table name and a table without rows both give a success with an empty list. The seq
// order returns the rows in the order of their insertion.
Reply BackendService::MyRows(const std::string& account, const std::string& table) {
  SQLite::Statement query(db_,
                          "SELECT in_date, updated_at, columns FROM rows "
                          "WHERE table_name = ? AND owner = ? ORDER BY seq");
  query.bind(1, table);
  query.bind(2, account);
  Json rows = Json::array();
  while (query.executeStep()) {
    Json row = {{"inDate", {{"S", query.getColumn(0).getString()}}},
                {"updatedAt", {{"S", query.getColumn(1).getString()}}},
                {"owner_inDate", {{"S", account}}}};
    const Json columns = Json::parse(query.getColumn(2).getString());
    // Columns are stored as one flat JSON object; here each value gets the "S" wrapper that the
    // built-in fields above have. Stored {"gold":"5"} becomes "gold":{"S":"5"}.
    for (const auto& [name, text] : columns.items()) row[name] = {{"S", text}};
    rows.push_back(std::move(row));
  }
  return Ok({{"rows", rows}});
}

Reply BackendService::Insert(const std::string& account, const std::string& table, const Columns& columns,
                             DateTime now) {
  // The table name is only a label in the shared rows table, so any non-empty name works without
  // being created first.
  if (table.empty()) return Fail("400", "BadParameterException", "bad table name");
  const std::string inDate = NewEntryId(now);
  SQLite::Statement insert(db_,
                           "INSERT INTO rows (table_name, in_date, owner, columns, updated_at) "
                           "VALUES (?, ?, ?, ?, ?)");
  insert.bind(1, table);
  insert.bind(2, inDate);
  insert.bind(3, account);
  insert.bind(4, ColumnsJson(columns).dump());
  insert.bind(5, ServiceTimeText(now));
  insert.exec();
  Reply reply = Ok({{"inDate", inDate}});
  // The id is in the body and also in its own field, so a caller can use it without parsing JSON.
  reply.inDate = inDate;
  return reply;
}

Reply BackendService::Update(const std::string& account, const std::string& table, const std::string& inDate,
                             const std::string& owner, const Columns& columns, DateTime now) {
  // Reading, merging and writing share one transaction, so that the merge starts from the columns
  // it replaces. The lookup includes the table name: a valid id under another table answers 404.
  SQLite::Transaction transaction(db_);
  SQLite::Statement query(db_, "SELECT owner, columns FROM rows WHERE table_name = ? AND in_date = ?");
  query.bind(1, table);
  query.bind(2, inDate);
  if (!query.executeStep()) return Fail("404", "NotFoundException", "gamedata not found");
  // The session decides whose row it is; the owner that the caller names must agree.
  if (query.getColumn(0).getString() != account || owner != account)
    return Fail("403", "ForbiddenException", "Forbidden: the row belongs to another player");
  Json merged = Json::parse(query.getColumn(1).getString());
  // Columns that the caller leaves out keep their values. Stored {"gold":"5","level":"2"} updated
  // with {"gold":"9"} becomes {"gold":"9","level":"2"}.
  for (const auto& [name, text] : columns) merged[name] = text;
  SQLite::Statement update(db_, "UPDATE rows SET columns = ?, updated_at = ? WHERE in_date = ?");
  update.bind(1, merged.dump());
  update.bind(2, ServiceTimeText(now));
  update.bind(3, inDate);
  update.exec();
  transaction.commit();
  return NoContent();
}

Reply BackendService::Log(const std::string& account, const std::string& name, const Columns& columns, int days,
                          DateTime now) {
  if (name.empty()) return Fail("400", "BadParameterException", "bad log name");
  // Each new log entry first clears the expired ones of all accounts, which bounds the table
  // without a separate cleanup job.
  SQLite::Statement expire(db_, "DELETE FROM logs WHERE expires_at <= ?");
  expire.bind(1, ServiceTimeText(now));
  expire.exec();
  SQLite::Statement insert(db_,
                           "INSERT INTO logs (owner, name, columns, created_at, expires_at) "
                           "VALUES (?, ?, ?, ?, ?)");
  insert.bind(1, account);
  insert.bind(2, name);
  insert.bind(3, ColumnsJson(columns).dump());
  insert.bind(4, ServiceTimeText(now));
  // The lifetime is forced into 1 to 90 days: 0 becomes 1 and 365 becomes 90.
  insert.bind(5, ServiceTimeText(now + TimeSpan::FromDays(std::clamp(days, 1, 90))));
  insert.exec();
  return NoContent();
}

Reply BackendService::ChartList() {
  SQLite::Statement query(db_, "SELECT name, explain, file_id, old FROM charts ORDER BY name");
  Json rows = Json::array();
  while (query.executeStep())
    rows.push_back({{"IsChartUpload", {{"BOOL", true}}},
                    {"ChartName", {{"S", query.getColumn(0).getString()}}},
                    {"ChartExplain", {{"S", query.getColumn(1).getString()}}},
                    {"SelectedChartFileId", {{"N", std::to_string(query.getColumn(2).getInt64())}}},
                    {"Old", {{"S", query.getColumn(3).getString()}}}});
  return Ok({{"rows", rows}});
}

Reply BackendService::ChartContents(const std::string& fileId) {
  // At most 17 digits pass, which fits into 64 bits, so std::stoll below can neither overflow nor
  // meet a stray character. A malformed id gets the same 404 as an unknown one.
  const bool isNumber = !fileId.empty() && fileId.size() < 18 &&
                        std::all_of(fileId.begin(), fileId.end(), [](unsigned char c) { return std::isdigit(c); });
  if (!isNumber) return Fail("404", "NotFoundException", "chart not found");
  // LoadTable adds a file for each upload and leaves earlier ones in place, so an id from an older
  // ChartList still finds its rows.
  SQLite::Statement query(db_, "SELECT rows FROM chart_files WHERE file_id = ?");
  query.bind(1, static_cast<int64_t>(std::stoll(fileId)));
  if (!query.executeStep()) return Fail("404", "NotFoundException", "chart not found");
  Json rows = Json::array();
  for (const Json& plain : Json::parse(query.getColumn(0).getString())) {
    Json row = Json::object();
    for (const auto& [name, value] : plain.items()) row[name] = ToTyped(value);
    rows.push_back(std::move(row));
  }
  return Ok({{"rows", rows}});
}

Reply BackendService::PostList(const std::string& account, int limit, DateTime now) {
  SQLite::Statement query(db_, std::string("SELECT in_date, title, content, author, sent_at, expires_at, items ") +
                                   kOpenMail + " ORDER BY seq DESC LIMIT :limit");
  // The query names :account twice, but SQLite treats equal names as one parameter, so one bind
  // fills both places.
  query.bind(":account", account);
  query.bind(":now", ServiceTimeText(now));
  // A limit of 0 or less still returns one mail, and 500 returns at most 100.
  query.bind(":limit", std::clamp(limit, 1, kMaxPostListLimit));
  Json posts = Json::array();
  while (query.executeStep()) {
    Json post = {{"inDate", query.getColumn(0).getString()},   {"title", query.getColumn(1).getString()},
                 {"content", query.getColumn(2).getString()},  {"author", query.getColumn(3).getString()},
                 {"sentDate", query.getColumn(4).getString()}, {"expirationDate", query.getColumn(5).getString()}};
    const Json items = RewardEntries(query.getColumn(6).getString(), true);
    // A mail without rewards has no "items" key at all, rather than an empty list.
    if (!items.empty()) post["items"] = items;
    posts.push_back(std::move(post));
  }
  return Ok({{"postList", posts}});
}

// Checks and takes the mail in one transaction, so that it pays once.
Reply BackendService::Receive(const std::string& account, const std::optional<std::string>& inDate, DateTime now) {
  SQLite::Transaction transaction(db_);
  std::string sql = std::string("SELECT in_date, items ") + kOpenMail;
  if (inDate) sql += " AND in_date = :mail";
  SQLite::Statement query(db_, sql + " ORDER BY seq DESC");
  query.bind(":account", account);
  query.bind(":now", ServiceTimeText(now));
  if (inDate) query.bind(":mail", *inDate);
  Json perMail = Json::array();
  // The ids are collected first and marked after the loop, because the running query itself reads
  // mail_received and should not see it change between steps.
  std::vector<std::string> taken;
  while (query.executeStep()) {
    taken.push_back(query.getColumn(0).getString());
    perMail.push_back(RewardEntries(query.getColumn(1).getString(), false));
  }
  // A named mail that is expired, already taken or addressed to someone else looks the same as a
  // missing one. Without a name, having nothing to take is a success with an empty list.
  if (inDate && taken.empty()) return Fail("404", "NotFoundException", "post not found");
  for (const std::string& mail : taken) {
    SQLite::Statement mark(db_, "INSERT INTO mail_received (mail, account) VALUES (?, ?)");
    mark.bind(1, mail);
    mark.bind(2, account);
    mark.exec();
  }
  transaction.commit();
  // One named mail gives its rewards as a flat list. Taking all gives a list per mail: two mails
  // with two rewards and none give [[a, b], []].
  return Ok({{"postItems", inDate ? perMail.at(0) : perMail}});
}

Reply BackendService::Coupon(const std::string& account, const std::string& code, DateTime now) {
  SQLite::Transaction transaction(db_);
  SQLite::Statement query(db_, "SELECT items, max_uses, uses FROM coupons WHERE code = ? AND expires_at > ?");
  query.bind(1, code);
  query.bind(2, ServiceTimeText(now));
  // An expired coupon answers like an unknown code.
  if (!query.executeStep()) return Fail("404", "NotFoundException", "coupon not found");
  const std::string items = query.getColumn(0).getString();
  const int maxUses = query.getColumn(1).getInt(), uses = query.getColumn(2).getInt();
  SQLite::Statement used(db_, "SELECT 1 FROM coupon_uses WHERE code = ? AND account = ?");
  used.bind(1, code);
  used.bind(2, account);
  // This test comes before the limit, so a player who has used the coupon hears 409 even after its
  // uses have run out.
  if (used.executeStep()) return Fail("409", "DuplicatedParameterException", "Duplicated coupon: already used");
  // A max_uses of 0 or less means no limit. With 3, the uses 0, 1 and 2 pass and the fourth player
  // gets 410.
  if (maxUses > 0 && uses >= maxUses) return Fail("410", "GoneResourceException", "gone coupon: no uses left");
  SQLite::Statement mark(db_, "INSERT INTO coupon_uses (code, account) VALUES (?, ?)");
  mark.bind(1, code);
  mark.bind(2, account);
  mark.exec();
  // The counter rises in the same transaction as the coupon_uses entry, so a failure between the
  // two cannot leave one without the other.
  SQLite::Statement count(db_, "UPDATE coupons SET uses = uses + 1 WHERE code = ?");
  count.bind(1, code);
  count.exec();
  transaction.commit();
  return Ok({{"itemObject", RewardEntries(items, false)}});
}

Reply BackendService::Notices() {
  SQLite::Statement query(db_,
                          "SELECT in_date, title, content, posted_at, link_url, image_key "
                          "FROM notices ORDER BY seq DESC");
  Json rows = Json::array();
  while (query.executeStep()) {
    Json row = {{"inDate", {{"S", query.getColumn(0).getString()}}},
                {"title", {{"S", query.getColumn(1).getString()}}},
                {"content", {{"S", query.getColumn(2).getString()}}},
                {"postingDate", {{"S", query.getColumn(3).getString()}}}};
    // The store keeps a missing link or picture as an empty string; the key is left out then, so
    // clients can test for its presence.
    if (const std::string link = query.getColumn(4).getString(); !link.empty()) row["linkUrl"] = {{"S", link}};
    if (const std::string image = query.getColumn(5).getString(); !image.empty()) row["imageKey"] = {{"S", image}};
    rows.push_back(std::move(row));
  }
  return Ok({{"rows", rows}});
}

}  // namespace services
