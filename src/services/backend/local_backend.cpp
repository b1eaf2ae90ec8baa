#include "services/backend/local_backend.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <sys/stat.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/text/utf8.h"
#include "services/backend/backend_seed.h"
#include "services/backend/typed_json.h"
#include "services/secure_random.h"

namespace services {

using Json = nlohmann::ordered_json;
using engine::DateTime;
using engine::TimeSpan;

namespace {

constexpr const char* kServiceFile = "backend.sqlite";
constexpr const char* kDeviceFile = "device.json";  // the client's own: device id, guest id, session token
constexpr const char* kUploadsFolder = "uploads";
constexpr const char* kDefaultVersion = "1.0.0";
// More requests than this within one second of the device's clock trip the client's own limit.
constexpr int kLocalRequestLimit = 60;
constexpr size_t kMaxNicknameLength = 20;
constexpr int kMaxPostListLimit = 100;

std::string TimeText(DateTime utc) { return utc.ToString(kServiceTimePattern); }

Reply Fail(std::string status, std::string error, std::string message, Reply::Kind kind = Reply::Kind::Other) {
  return Reply::Failure(std::move(status), std::move(error), std::move(message), kind);
}
Reply NoContent() { return Reply::Success("{}", "204"); }
Reply Ok(const Json& body) { return Reply::Success(body.dump()); }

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

bool IsValidNickname(const std::string& nickname) {
  if (nickname.empty() || nickname.front() == ' ' || nickname.back() == ' ') return false;
  const std::u32string letters = engine::DecodeUtf8(nickname);
  if (engine::EncodeUtf8(letters) != nickname || letters.size() > kMaxNicknameLength) return false;
  return std::none_of(nickname.begin(), nickname.end(), [](unsigned char c) { return c < ' ' || c == 0x7F; });
}

void WriteOwnerOnly(const std::filesystem::path& path, const std::string& text) {
  const std::filesystem::path temporary = path.string() + ".new";
  {
    std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
    file << text;
    if (!file) throw std::runtime_error("Cannot write " + temporary.string());
  }
  chmod(temporary.c_str(), S_IRUSR | S_IWUSR);
  std::filesystem::rename(temporary, path);
}

}  // namespace

// The service's rules over the store, for the account that the session names.
class LocalBackend::Service {
 public:
  explicit Service(BackendStore& store) : db_(store.db()), store_(store) {}

  // The guest id and the session token are kept only as digests.
  struct Account {
    std::string inDate, nickname, refreshTokenDigest;
    bool isBlocked = false, isFederated = false;
  };

  std::optional<Account> FindAccount(const char* column, const std::string& value) {
    SQLite::Statement query(db_, std::string("SELECT in_date, IFNULL(nickname, ''), IFNULL(refresh_token, ''), "
                                             "blocked, federation_id IS NOT NULL FROM accounts WHERE ") +
                                     column + " = ?");
    query.bind(1, value);
    if (!query.executeStep()) return std::nullopt;
    return Account{query.getColumn(0).getString(), query.getColumn(1).getString(), query.getColumn(2).getString(),
                   query.getColumn(3).getInt() != 0, query.getColumn(4).getInt() != 0};
  }

  // A new account for the guest id or the federated identity.
  Account CreateAccount(const char* column, const std::string& value, DateTime now) {
    const std::string inDate = TimeText(now) + "-" + RandomHex(4);
    SQLite::Statement insert(
        db_, std::string("INSERT INTO accounts (in_date, created_at, ") + column + ") VALUES (?, ?, ?)");
    insert.bind(1, inDate);
    insert.bind(2, TimeText(now));
    insert.bind(3, value);
    insert.exec();
    return *FindAccount("in_date", inDate);
  }

  // A new session on this device replaces the account's last one.
  std::string NewSession(const std::string& account, const std::string& deviceId) {
    const std::string token = RandomHex(24);
    SQLite::Statement update(db_, "UPDATE accounts SET refresh_token = ?, device_id = ? WHERE in_date = ?");
    update.bind(1, Sha256Hex(token));
    update.bind(2, deviceId);
    update.bind(3, account);
    update.exec();
    return token;
  }

  bool IsDeviceBlocked(const std::string& deviceId) {
    SQLite::Statement query(db_, "SELECT 1 FROM blocked_devices WHERE device_id = ?");
    query.bind(1, deviceId);
    return query.executeStep();
  }

  bool IsMaintenance() { return store_.Setting("maintenance", "0") == "1"; }
  std::string Version() { return store_.Setting("version", kDefaultVersion); }
  std::string VersionType() { return store_.Setting("version_type", "1"); }

  Reply CheckNickname(const std::string& nickname) {
    if (!IsValidNickname(nickname)) return Fail("400", "BadParameterException", "bad nickname is not allowed");
    if (FindAccount("nickname", nickname)) return Fail("409", "DuplicatedParameterException", "Duplicated nickname");
    return NoContent();
  }

  Reply SetNickname(const std::string& account, const std::string& nickname) {
    if (Reply check = CheckNickname(nickname); !check.isSuccess) return check;
    SQLite::Statement update(db_, "UPDATE accounts SET nickname = ? WHERE in_date = ?");
    update.bind(1, nickname);
    update.bind(2, account);
    update.exec();
    return NoContent();
  }

  void SetCountry(const std::string& account, Country country) {
    SQLite::Statement update(db_, "UPDATE accounts SET country = ? WHERE in_date = ?");
    update.bind(1, CountryCode(country));
    update.bind(2, account);
    update.exec();
  }

  Reply ChangeToFederation(const std::string& account, const std::optional<std::string>& federationId) {
    const std::optional<Account> own = FindAccount("in_date", account);
    if (own->isFederated) return Fail("400", "BadParameterException", "bad federation: the account is federated");
    if (!federationId)
      return Fail("400", "UndefinedParameterException", "undefined federation_access_token is not valid");
    if (FindAccount("federation_id", *federationId))
      return Fail("409", "DuplicatedParameterException", "Duplicated federationId");
    SQLite::Statement update(db_, "UPDATE accounts SET federation_id = ?, guest_id = NULL WHERE in_date = ?");
    update.bind(1, *federationId);
    update.bind(2, account);
    update.exec();
    return NoContent();
  }

  void Withdraw(const std::string& account) {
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

  // --- Rows

  Reply MyRows(const std::string& account, const std::string& table) {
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
      for (const auto& [name, text] : columns.items()) row[name] = {{"S", text}};
      rows.push_back(std::move(row));
    }
    return Ok({{"rows", rows}});
  }

  static Json ColumnsJson(const Columns& columns) {
    Json object = Json::object();
    for (const auto& [name, text] : columns) object[name] = text;
    return object;
  }

  Reply Insert(const std::string& account, const std::string& table, const Columns& columns, DateTime now) {
    if (table.empty()) return Fail("400", "BadParameterException", "bad table name");
    const std::string inDate = TimeText(now) + "-" + RandomHex(4);
    SQLite::Statement insert(db_,
                             "INSERT INTO rows (table_name, in_date, owner, columns, updated_at) "
                             "VALUES (?, ?, ?, ?, ?)");
    insert.bind(1, table);
    insert.bind(2, inDate);
    insert.bind(3, account);
    insert.bind(4, ColumnsJson(columns).dump());
    insert.bind(5, TimeText(now));
    insert.exec();
    Reply reply = Ok({{"inDate", inDate}});
    reply.inDate = inDate;
    return reply;
  }

  Reply Update(const std::string& account, const std::string& table, const std::string& inDate,
               const std::string& owner, const Columns& columns, DateTime now) {
    SQLite::Transaction transaction(db_);
    SQLite::Statement query(db_, "SELECT owner, columns FROM rows WHERE table_name = ? AND in_date = ?");
    query.bind(1, table);
    query.bind(2, inDate);
    if (!query.executeStep()) return Fail("404", "NotFoundException", "gamedata not found");
    // The session decides whose row it is; the owner that the caller names must agree.
    if (query.getColumn(0).getString() != account || owner != account)
      return Fail("403", "ForbiddenException", "Forbidden: the row belongs to another player");
    Json merged = Json::parse(query.getColumn(1).getString());
    for (const auto& [name, text] : columns) merged[name] = text;
    SQLite::Statement update(db_, "UPDATE rows SET columns = ?, updated_at = ? WHERE in_date = ?");
    update.bind(1, merged.dump());
    update.bind(2, TimeText(now));
    update.bind(3, inDate);
    update.exec();
    transaction.commit();
    return NoContent();
  }

  Reply Log(const std::string& account, const std::string& name, const Columns& columns, int days, DateTime now) {
    if (name.empty()) return Fail("400", "BadParameterException", "bad log name");
    SQLite::Statement expire(db_, "DELETE FROM logs WHERE expires_at <= ?");
    expire.bind(1, TimeText(now));
    expire.exec();
    SQLite::Statement insert(db_,
                             "INSERT INTO logs (owner, name, columns, created_at, expires_at) "
                             "VALUES (?, ?, ?, ?, ?)");
    insert.bind(1, account);
    insert.bind(2, name);
    insert.bind(3, ColumnsJson(columns).dump());
    insert.bind(4, TimeText(now));
    insert.bind(5, TimeText(now + TimeSpan::FromDays(std::clamp(days, 1, 90))));
    insert.exec();
    return NoContent();
  }

  // --- What the operator publishes

  Reply ChartList() {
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

  Reply ChartContents(const std::string& fileId) {
    const bool isNumber = !fileId.empty() && fileId.size() < 18 &&
                          std::all_of(fileId.begin(), fileId.end(), [](unsigned char c) { return std::isdigit(c); });
    if (!isNumber) return Fail("404", "NotFoundException", "chart not found");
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

  // The mail that the account may still receive: its own and everyone's, live and not yet taken.
  static constexpr const char* kOpenMail =
      "FROM mail WHERE (recipient IS NULL OR recipient = :account) AND expires_at > :now "
      "AND in_date NOT IN (SELECT mail FROM mail_received WHERE account = :account)";

  Reply PostList(const std::string& account, int limit, DateTime now) {
    SQLite::Statement query(db_, std::string("SELECT in_date, title, content, author, sent_at, expires_at, items ") +
                                     kOpenMail + " ORDER BY seq DESC LIMIT :limit");
    query.bind(":account", account);
    query.bind(":now", TimeText(now));
    query.bind(":limit", std::clamp(limit, 1, kMaxPostListLimit));
    Json posts = Json::array();
    while (query.executeStep()) {
      Json post = {{"inDate", query.getColumn(0).getString()},   {"title", query.getColumn(1).getString()},
                   {"content", query.getColumn(2).getString()},  {"author", query.getColumn(3).getString()},
                   {"sentDate", query.getColumn(4).getString()}, {"expirationDate", query.getColumn(5).getString()}};
      const Json items = RewardEntries(query.getColumn(6).getString(), true);
      if (!items.empty()) post["items"] = items;
      posts.push_back(std::move(post));
    }
    return Ok({{"postList", posts}});
  }

  // Checks and takes the mail in one transaction, so that it pays once.
  Reply Receive(const std::string& account, const std::optional<std::string>& inDate, DateTime now) {
    SQLite::Transaction transaction(db_);
    std::string sql = std::string("SELECT in_date, items ") + kOpenMail;
    if (inDate) sql += " AND in_date = :mail";
    SQLite::Statement query(db_, sql + " ORDER BY seq DESC");
    query.bind(":account", account);
    query.bind(":now", TimeText(now));
    if (inDate) query.bind(":mail", *inDate);
    Json perMail = Json::array();
    std::vector<std::string> taken;
    while (query.executeStep()) {
      taken.push_back(query.getColumn(0).getString());
      perMail.push_back(RewardEntries(query.getColumn(1).getString(), false));
    }
    if (inDate && taken.empty()) return Fail("404", "NotFoundException", "post not found");
    for (const std::string& mail : taken) {
      SQLite::Statement mark(db_, "INSERT INTO mail_received (mail, account) VALUES (?, ?)");
      mark.bind(1, mail);
      mark.bind(2, account);
      mark.exec();
    }
    transaction.commit();
    return Ok({{"postItems", inDate ? perMail.at(0) : perMail}});
  }

  Reply Coupon(const std::string& account, const std::string& code, DateTime now) {
    SQLite::Transaction transaction(db_);
    SQLite::Statement query(db_, "SELECT items, max_uses, uses FROM coupons WHERE code = ? AND expires_at > ?");
    query.bind(1, code);
    query.bind(2, TimeText(now));
    if (!query.executeStep()) return Fail("404", "NotFoundException", "coupon not found");
    const std::string items = query.getColumn(0).getString();
    const int maxUses = query.getColumn(1).getInt(), uses = query.getColumn(2).getInt();
    SQLite::Statement used(db_, "SELECT 1 FROM coupon_uses WHERE code = ? AND account = ?");
    used.bind(1, code);
    used.bind(2, account);
    if (used.executeStep()) return Fail("409", "DuplicatedParameterException", "Duplicated coupon: already used");
    if (maxUses > 0 && uses >= maxUses) return Fail("410", "GoneResourceException", "gone coupon: no uses left");
    SQLite::Statement mark(db_, "INSERT INTO coupon_uses (code, account) VALUES (?, ?)");
    mark.bind(1, code);
    mark.bind(2, account);
    mark.exec();
    SQLite::Statement count(db_, "UPDATE coupons SET uses = uses + 1 WHERE code = ?");
    count.bind(1, code);
    count.exec();
    transaction.commit();
    return Ok({{"itemObject", RewardEntries(items, false)}});
  }

  Reply Notices() {
    SQLite::Statement query(db_,
                            "SELECT in_date, title, content, posted_at, link_url, image_key "
                            "FROM notices ORDER BY seq DESC");
    Json rows = Json::array();
    while (query.executeStep()) {
      Json row = {{"inDate", {{"S", query.getColumn(0).getString()}}},
                  {"title", {{"S", query.getColumn(1).getString()}}},
                  {"content", {{"S", query.getColumn(2).getString()}}},
                  {"postingDate", {{"S", query.getColumn(3).getString()}}}};
      if (const std::string link = query.getColumn(4).getString(); !link.empty()) row["linkUrl"] = {{"S", link}};
      if (const std::string image = query.getColumn(5).getString(); !image.empty()) row["imageKey"] = {{"S", image}};
      rows.push_back(std::move(row));
    }
    return Ok({{"rows", rows}});
  }

 private:
  SQLite::Database& db_;
  BackendStore& store_;
};

// --- The client

LocalBackend::LocalBackend(std::filesystem::path dataFolder, std::shared_ptr<const engine::Clock> deviceClock,
                           TokenVerifier verifier, const std::string& seedLanguage)
    : dataFolder_(std::move(dataFolder)), clock_(std::move(deviceClock)), verifier_(std::move(verifier)) {
  try {
    const Json device = Json::parse(std::ifstream(dataFolder_ / kDeviceFile), nullptr, false);
    if (device.is_object()) {
      deviceId_ = device.value("deviceId", "");
      guestId_ = device.value("guestId", "");
      refreshToken_ = device.value("refreshToken", "");
    }
    if (deviceId_.empty()) {
      deviceId_ = RandomHex(16);
      SaveDeviceFile();
    }
    store_ = std::make_unique<BackendStore>(dataFolder_ / kServiceFile);
    if (store_->IsEmpty()) {
      SeedBackend(*store_, ServerUtcNow(), clock_->UtcOffset(), dataFolder_ / kUploadsFolder, seedLanguage);
      store_->MarkSeeded(ServerUtcNow());
    }
    service_ = std::make_unique<Service>(*store_);
  } catch (const std::exception& error) {
    // The game still starts, and its sign-in reports that the client could not start.
    engine::Log::Warning("The game service cannot start: {}", error.what());
    service_.reset();
  }
}

LocalBackend::~LocalBackend() = default;

void LocalBackend::SaveDeviceFile() const {
  const Json device = {{"deviceId", deviceId_}, {"guestId", guestId_}, {"refreshToken", refreshToken_}};
  try {
    WriteOwnerOnly(dataFolder_ / kDeviceFile, device.dump(2));
  } catch (const std::exception& error) {
    // The session goes on; the next start signs in anew.
    engine::Log::Warning("Cannot keep the device's sign-in: {}", error.what());
  }
}

DateTime LocalBackend::ServerUtcNow() const { return clock_->UtcNow() + serverAhead_; }

void LocalBackend::FailNext(BackendRequest kind, Reply reply, int times) {
  for (int i = 0; i < times; ++i) scriptedFailures_[kind].push_back(reply);
}

int LocalBackend::RequestCount(BackendRequest kind) const {
  const auto found = requestCounts_.find(kind);
  return found == requestCounts_.end() ? 0 : found->second;
}

Reply LocalBackend::Run(BackendRequest kind, bool needsSession, const std::function<Reply()>& serve) {
  ++requestCounts_[kind];
  if (auto& scripted = scriptedFailures_[kind]; !scripted.empty()) {
    Reply reply = std::move(scripted.front());
    scripted.pop_front();
    return reply;
  }
  if (!isReachable_)
    return Fail("0", "HttpRequestException", "No connection to the game service", Reply::Kind::ClientRequestFail);
  if (!service_) return Fail("400", "InitializeFail", "The game service could not open its file");
  if (kind != BackendRequest::Initialize && !isInitialized_)
    return Fail("400", "InitializeFail", "The client is not started");

  const DateTime now = clock_->UtcNow();
  recentRequests_.push_back(now);
  while (now - recentRequests_.front() > TimeSpan::FromSeconds(1)) recentRequests_.pop_front();
  const bool isSignedIn = !userInDate_.empty();
  // Service events end a session, so only a session's own requests raise them.
  const bool inSession = needsSession && isSignedIn;
  if (static_cast<int>(recentRequests_.size()) > kLocalRequestLimit) {
    if (inSession) RaiseServiceEvent(ServiceEvent::TooManyRequestsLocal);
    return Fail("429", "TooManyRequestException", "Too many requests from this device", Reply::Kind::TooManyRequest);
  }

  try {
    const bool isStatusCheck = kind == BackendRequest::Initialize || kind == BackendRequest::ServerTime ||
                               kind == BackendRequest::LatestVersion;
    if (!isStatusCheck && service_->IsDeviceBlocked(deviceId_)) {
      if (inSession) RaiseServiceEvent(ServiceEvent::DeviceBlocked);
      return Fail("403", "ForbiddenException", "Forbidden: this device is blocked", Reply::Kind::DeviceBlock);
    }
    if (kind != BackendRequest::Initialize && service_->IsMaintenance()) {
      if (inSession) RaiseServiceEvent(ServiceEvent::Maintenance);
      return Fail("503", "ServiceUnavailableException", "The game service is under maintenance",
                  Reply::Kind::Maintenance);
    }
    if (needsSession) {
      if (!isSignedIn) return Fail("401", "BadUnauthorizedException", "bad accessToken", Reply::Kind::BadAccessToken);
      const auto account = service_->FindAccount("in_date", userInDate_);
      if (!account) return Fail("401", "BadUnauthorizedException", "bad accessToken", Reply::Kind::BadAccessToken);
      if (account->refreshTokenDigest != Sha256Hex(refreshToken_)) {
        RaiseServiceEvent(ServiceEvent::OtherDeviceLogin);
        return Fail("401", "BadUnauthorizedException", "bad accessToken: signed in on another device",
                    Reply::Kind::BadAccessToken);
      }
      if (account->isBlocked) return Fail("403", "ForbiddenException", "Forbidden blocked user");
    }
    return serve();
  } catch (const std::exception& error) {
    engine::Log::Warning("The game service failed: {}", error.what());
    return Fail("500", "ServerErrorException", "Internal server error", Reply::Kind::ServerError);
  }
}

void LocalBackend::Answer(Callback callback, Reply reply) {
  replies_.push_back({std::move(callback), std::move(reply), replyDelay_});
}

void LocalBackend::PollReplies() {
  // Replies to requests that these callbacks make wait for the next poll.
  for (size_t due = replies_.size(); due > 0 && !replies_.empty(); --due) {
    if (replies_.front().pollsLeft > 0) {
      for (PendingReply& each : replies_) each.pollsLeft = std::max(0, each.pollsLeft - 1);
      return;
    }
    PendingReply next = std::move(replies_.front());
    replies_.pop_front();
    if (next.callback) next.callback(next.reply);
  }
}

void LocalBackend::PollErrors() {
  std::deque<ServiceEvent> events;
  events.swap(pendingEvents_);
  for (ServiceEvent event : events) onServiceEvent.Emit(event);
}

// --- Status

Reply LocalBackend::Initialize() {
  Reply reply = Run(BackendRequest::Initialize, false, [] { return NoContent(); });
  if (reply.isSuccess) isInitialized_ = true;
  return reply;
}

Reply LocalBackend::GetServerTime() {
  return Run(BackendRequest::ServerTime, false, [this] { return Ok({{"utcTime", TimeText(ServerUtcNow())}}); });
}

Reply LocalBackend::GetLatestVersion() {
  return Run(BackendRequest::LatestVersion, false, [this] {
    return Ok({{"version", service_->Version()}, {"type", service_->VersionType()}});
  });
}

// --- Accounts

Reply LocalBackend::SignedIn(const std::string& accountInDate, const std::string& refreshToken) {
  const auto account = service_->FindAccount("in_date", accountInDate);
  userInDate_ = account->inDate;
  nickname_ = account->nickname;
  refreshToken_ = refreshToken;
  SaveDeviceFile();
  return Reply::Success(Json{{"inDate", userInDate_}}.dump());
}

namespace {

// A clock more than 15 minutes off cannot sign in.
bool IsClientDateBad(DateTime device, DateTime server) {
  const double gap = std::abs((device - server).TotalSeconds());
  return gap > 900;
}

}  // namespace

Reply LocalBackend::GuestLogin() {
  return Run(BackendRequest::GuestLogin, false, [this] {
    if (IsClientDateBad(clock_->UtcNow(), ServerUtcNow()))
      return Fail("401", "BadUnauthorizedException", "bad client_date");
    if (guestId_.empty()) {
      guestId_ = RandomHex(16);
      SaveDeviceFile();
    }
    auto account = service_->FindAccount("guest_id", Sha256Hex(guestId_));
    if (!account) account = service_->CreateAccount("guest_id", Sha256Hex(guestId_), ServerUtcNow());
    if (account->isBlocked) return Fail("403", "ForbiddenException", "Forbidden blocked user");
    return SignedIn(account->inDate, service_->NewSession(account->inDate, deviceId_));
  });
}

void LocalBackend::DeleteGuestId() {
  guestId_.clear();
  SaveDeviceFile();
}

Reply LocalBackend::AuthorizeFederation(const std::string& token, FederationType, const std::string&) {
  return Run(BackendRequest::FederatedLogin, false, [this, &token] {
    if (IsClientDateBad(clock_->UtcNow(), ServerUtcNow()))
      return Fail("401", "BadUnauthorizedException", "bad client_date");
    const std::optional<std::string> federationId = verifier_ ? verifier_(token) : std::nullopt;
    if (!federationId)
      return Fail("401", "BadUnauthorizedException", "bad refreshToken: the identity token is not valid");
    auto account = service_->FindAccount("federation_id", *federationId);
    if (!account) account = service_->CreateAccount("federation_id", *federationId, ServerUtcNow());
    if (account->isBlocked) return Fail("403", "ForbiddenException", "Forbidden blocked user");
    return SignedIn(account->inDate, service_->NewSession(account->inDate, deviceId_));
  });
}

Reply LocalBackend::LoginWithBackendToken() {
  return Run(BackendRequest::TokenLogin, false, [this] {
    const auto account =
        refreshToken_.empty() ? std::nullopt : service_->FindAccount("refresh_token", Sha256Hex(refreshToken_));
    if (!account) return Fail("401", "BadUnauthorizedException", "bad refreshToken");
    if (account->isBlocked) return Fail("403", "ForbiddenException", "Forbidden blocked user");
    return SignedIn(account->inDate, service_->NewSession(account->inDate, deviceId_));
  });
}

Reply LocalBackend::ChangeGuestToFederation(const std::string& token, FederationType) {
  return Run(BackendRequest::ChangeToFederation, false, [this, &token] {
    if (userInDate_.empty()) return Fail("400", "UndefinedParameterException", "undefined access_token");
    return service_->ChangeToFederation(userInDate_, verifier_ ? verifier_(token) : std::nullopt);
  });
}

Reply LocalBackend::Logout() {
  Reply reply = Run(BackendRequest::Logout, false, [] { return NoContent(); });
  if (reply.isSuccess) {
    userInDate_.clear();
    nickname_.clear();
    refreshToken_.clear();
    SaveDeviceFile();
  }
  return reply;
}

Reply LocalBackend::WithdrawAccount() {
  Reply reply = Run(BackendRequest::Withdraw, true, [this] {
    service_->Withdraw(userInDate_);
    return NoContent();
  });
  if (reply.isSuccess) {
    userInDate_.clear();
    nickname_.clear();
    refreshToken_.clear();
    guestId_.clear();
    SaveDeviceFile();
  }
  return reply;
}

Reply LocalBackend::CheckNicknameDuplication(const std::string& nickname) {
  return Run(BackendRequest::NicknameCheck, true, [this, &nickname] { return service_->CheckNickname(nickname); });
}

Reply LocalBackend::CreateNickname(const std::string& nickname) {
  Reply reply = Run(BackendRequest::NicknameCreate, true,
                    [this, &nickname] { return service_->SetNickname(userInDate_, nickname); });
  if (reply.isSuccess) nickname_ = nickname;
  return reply;
}

void LocalBackend::UpdateCountryCode(Country country, Callback callback) {
  Answer(std::move(callback), Run(BackendRequest::CountryCode, true, [this, country] {
           service_->SetCountry(userInDate_, country);
           return NoContent();
         }));
}

// --- Rows

Reply LocalBackend::GetMyRows(const std::string& table) {
  return Run(BackendRequest::GetRows, true, [&] { return service_->MyRows(userInDate_, table); });
}
void LocalBackend::GetMyRows(const std::string& table, Callback callback) {
  Answer(std::move(callback), GetMyRows(table));
}

Reply LocalBackend::InsertRow(const std::string& table, const Columns& columns) {
  return Run(BackendRequest::InsertRow, true,
             [&] { return service_->Insert(userInDate_, table, columns, ServerUtcNow()); });
}
void LocalBackend::InsertRow(const std::string& table, const Columns& columns, Callback callback) {
  Answer(std::move(callback), InsertRow(table, columns));
}

Reply LocalBackend::UpdateRow(const std::string& table, const std::string& inDate, const std::string& owner,
                              const Columns& columns) {
  return Run(BackendRequest::UpdateRow, true,
             [&] { return service_->Update(userInDate_, table, inDate, owner, columns, ServerUtcNow()); });
}
void LocalBackend::UpdateRow(const std::string& table, const std::string& inDate, const std::string& owner,
                             const Columns& columns, Callback callback) {
  Answer(std::move(callback), UpdateRow(table, inDate, owner, columns));
}

Reply LocalBackend::InsertLog(const std::string& name, const Columns& columns, int expirationDays) {
  return Run(BackendRequest::InsertLog, true,
             [&] { return service_->Log(userInDate_, name, columns, expirationDays, ServerUtcNow()); });
}

// --- What the operator publishes

void LocalBackend::GetChartList(Callback callback) {
  Answer(std::move(callback), Run(BackendRequest::ChartList, true, [this] { return service_->ChartList(); }));
}

Reply LocalBackend::GetChartContents(const std::string& fileId) {
  return Run(BackendRequest::ChartContents, true, [&] { return service_->ChartContents(fileId); });
}

void LocalBackend::GetPostList(int limit, Callback callback) {
  Answer(std::move(callback),
         Run(BackendRequest::PostList, true, [&] { return service_->PostList(userInDate_, limit, ServerUtcNow()); }));
}

void LocalBackend::ReceivePost(const std::string& inDate, Callback callback) {
  Answer(std::move(callback), Run(BackendRequest::ReceivePost, true,
                                  [&] { return service_->Receive(userInDate_, inDate, ServerUtcNow()); }));
}

void LocalBackend::ReceiveAllPosts(Callback callback) {
  Answer(std::move(callback), Run(BackendRequest::ReceiveAllPosts, true,
                                  [&] { return service_->Receive(userInDate_, std::nullopt, ServerUtcNow()); }));
}

void LocalBackend::UseCoupon(const std::string& code, Callback callback) {
  Answer(std::move(callback),
         Run(BackendRequest::Coupon, true, [&] { return service_->Coupon(userInDate_, code, ServerUtcNow()); }));
}

void LocalBackend::GetNoticeList(Callback callback) {
  Answer(std::move(callback), Run(BackendRequest::NoticeList, true, [this] { return service_->Notices(); }));
}

}  // namespace services
