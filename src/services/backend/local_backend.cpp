/*
 * Answers the game's requests inside its own process, from a service file in the data folder, with
 * the manners of a remote service. Requests pass through Run, which applies scripted replies,
 * reachability, the request limit, blocks, maintenance and the session check before it calls the
 * lambda that does the work. That work is done at once; the callback forms only queue the finished
 * reply until PollReplies, and service events wait likewise for PollErrors. Initialize must
 * succeed before other requests are served, and a sign-in must set userInDate_ before those that
 * need a session.
 */
#include "services/backend/local_backend.h"

#include <sys/stat.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "services/backend/backend_seed.h"
#include "services/backend/backend_service.h"
#include "services/secure_random.h"

namespace services {

using Json = nlohmann::ordered_json;
using engine::DateTime;
using engine::TimeSpan;

namespace {

constexpr const char* kServiceFile = "backend.sqlite";
constexpr const char* kDeviceFile = "device.json";  // the client's own: device id, guest id, session token
constexpr const char* kUploadsFolder = "uploads";
// More requests than this within one second of the device's clock trip the client's own limit.
constexpr int kLocalRequestLimit = 60;

// Writes beside the target and then renames, so a reader of `path` finds the old text or the new
// one and not half of either. Throws when the temporary file cannot be opened or the rename fails.
void WriteOwnerOnly(const std::filesystem::path& path, const std::string& text) {
  const std::filesystem::path temporary = path.string() + ".new";
  {
    // The inner block closes the stream, and so flushes it, before the rename puts the file in
    // place.
    std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
    file << text;
    if (!file) throw std::runtime_error("Cannot write " + temporary.string());
  }
  // The rights are set on the temporary file because the rename carries them over to the final
  // name.
  chmod(temporary.c_str(), S_IRUSR | S_IWUSR);
  std::filesystem::rename(temporary, path);
}

}  // namespace

// --- The client

LocalBackend::LocalBackend(std::filesystem::path dataFolder, std::shared_ptr<const engine::Clock> deviceClock,
                           TokenVerifier verifier, const std::string& seedLanguage, std::string mailAuthor)
    : dataFolder_(std::move(dataFolder)), clock_(std::move(deviceClock)), verifier_(std::move(verifier)) {
  // service_ is set last, so an exception at any step before it leaves it null, and Run then
  // answers InitializeFail.
  try {
    // With exceptions turned off, a missing or malformed file gives a discarded value, which is
    // not an object. The ids then stay empty and the device counts as new.
    const Json device = Json::parse(std::ifstream(dataFolder_ / kDeviceFile), nullptr, false);
    if (device.is_object()) {
      deviceId_ = device.value("deviceId", "");
      guestId_ = device.value("guestId", "");
      refreshToken_ = device.value("refreshToken", "");
    }
    if (deviceId_.empty()) {
      // Saved at once so that the next start finds the same id: Run looks up device blocks by it,
      // and new sessions are opened with it.
      deviceId_ = RandomHex(16);
      SaveDeviceFile();
    }
    store_ = std::make_unique<BackendStore>(dataFolder_ / kServiceFile, std::move(mailAuthor));
    if (store_->IsEmpty()) {
      SeedBackend(*store_, ServerUtcNow(), clock_->UtcOffset(), dataFolder_ / kUploadsFolder, seedLanguage);
      // Recorded only after the seeding has ended, so a start that fails midway leaves the store
      // marked empty and the next one seeds again.
      store_->MarkSeeded(ServerUtcNow());
    }
    service_ = std::make_unique<BackendService>(*store_);
  } catch (const std::exception& error) {
    // The game still starts, and its sign-in reports that the client could not start.
    engine::Log::Warning("The game service cannot start: {}", error.what());
    service_.reset();
  }
}

// Defined here, where BackendService is a complete type; the header only declares it, and
// unique_ptr needs the full type to delete it.
LocalBackend::~LocalBackend() = default;

// Rewrites all three values together, so call it after a change to any of them. A failed write
// does not reach the caller, and the values in memory stay in use.
void LocalBackend::SaveDeviceFile() const {
  const Json device = {{"deviceId", deviceId_}, {"guestId", guestId_}, {"refreshToken", refreshToken_}};
  try {
    WriteOwnerOnly(dataFolder_ / kDeviceFile, device.dump(2));
  } catch (const std::exception& error) {
    // The session goes on; the next start signs in anew.
    engine::Log::Warning("Cannot keep the device's sign-in: {}", error.what());
  }
}

// With serverAhead_ at 20 minutes, a device clock of 12:00 gives 12:20 here. Entries and sign-ins
// use this time, while the request limit in Run uses the device's own.
DateTime LocalBackend::ServerUtcNow() const { return clock_->UtcNow() + serverAhead_; }

// Replies are used up in the order they were added, after any still waiting for the same kind. A
// count of zero or less adds nothing.
void LocalBackend::FailNext(BackendRequest kind, Reply reply, int times) {
  for (int i = 0; i < times; ++i) scriptedFailures_[kind].push_back(reply);
}

int LocalBackend::RequestCount(BackendRequest kind) const {
  // A lookup with find keeps the method const and adds no entry for a kind that was never
  // requested.
  const auto found = requestCounts_.find(kind);
  return found == requestCounts_.end() ? 0 : found->second;
}

// The order of the checks decides which failure the caller sees when several apply: a blocked
// device during maintenance hears of the block. `serve` is called at most once and before Run
// returns, so callers may capture their arguments by reference.
Reply LocalBackend::Run(BackendRequest kind, bool needsSession, const std::function<Reply()>& serve) {
  // Counted before any check, so refused and scripted requests count too.
  ++requestCounts_[kind];
  // A scripted reply returns before the request limit notes the request, and it is given even when
  // the network is off or the client is not started.
  if (auto& scripted = scriptedFailures_[kind]; !scripted.empty()) {
    Reply reply = std::move(scripted.front());
    scripted.pop_front();
    return reply;
  }
  if (!isReachable_)
    return Reply::Failure("0", "HttpRequestException", "No connection to the game service",
                          Reply::Kind::ClientRequestFail);
  if (!service_) return Reply::Failure("400", "InitializeFail", "The game service could not open its file");
  if (kind != BackendRequest::Initialize && !isInitialized_)
    return Reply::Failure("400", "InitializeFail", "The client is not started");

  const DateTime now = clock_->UtcNow();
  // Noted before the check, so refused requests also fill the window. The entry just added has an
  // age of zero, which keeps the trimming loop below from emptying the queue.
  recentRequests_.push_back(now);
  while (now - recentRequests_.front() > TimeSpan::FromSeconds(1)) recentRequests_.pop_front();
  const bool isSignedIn = !userInDate_.empty();
  // Service events end a session, so only a session's own requests raise them.
  const bool inSession = needsSession && isSignedIn;
  // With a limit of 60, the 60th request within a second passes and the 61st is refused.
  if (static_cast<int>(recentRequests_.size()) > kLocalRequestLimit) {
    if (inSession) RaiseServiceEvent(ServiceEvent::TooManyRequestsLocal);
    return Reply::Failure("429", "TooManyRequestException", "Too many requests from this device",
                          Reply::Kind::TooManyRequest);
  }

  try {
    // These three still answer on a blocked device. Maintenance is stricter: it lets only
    // Initialize through, so the server time and the version are refused then.
    const bool isStatusCheck = kind == BackendRequest::Initialize || kind == BackendRequest::ServerTime ||
                               kind == BackendRequest::LatestVersion;
    if (!isStatusCheck && service_->IsDeviceBlocked(deviceId_)) {
      if (inSession) RaiseServiceEvent(ServiceEvent::DeviceBlocked);
      return Reply::Failure("403", "ForbiddenException", "Forbidden: this device is blocked", Reply::Kind::DeviceBlock);
    }
    if (kind != BackendRequest::Initialize && service_->IsMaintenance()) {
      if (inSession) RaiseServiceEvent(ServiceEvent::Maintenance);
      return Reply::Failure("503", "ServiceUnavailableException", "The game service is under maintenance",
                            Reply::Kind::Maintenance);
    }
    if (needsSession) {
      if (!isSignedIn)
        return Reply::Failure("401", "BadUnauthorizedException", "bad accessToken", Reply::Kind::BadAccessToken);
      // Read anew for each request, so a withdrawal or a block made through the store takes effect
      // on the next one.
      const auto account = service_->FindAccount("in_date", userInDate_);
      if (!account)
        return Reply::Failure("401", "BadUnauthorizedException", "bad accessToken", Reply::Kind::BadAccessToken);
      // The account holds a digest of its latest session's token. When it differs from the digest
      // of this client's token, the session is taken to have moved to another device.
      if (account->refreshTokenDigest != Sha256Hex(refreshToken_)) {
        RaiseServiceEvent(ServiceEvent::OtherDeviceLogin);
        return Reply::Failure("401", "BadUnauthorizedException", "bad accessToken: signed in on another device",
                              Reply::Kind::BadAccessToken);
      }
      // A blocked account gets a plain 403 of Kind::Other and raises no event, unlike a blocked
      // device.
      if (account->isBlocked) return Reply::Failure("403", "ForbiddenException", "Forbidden blocked user");
    }
    // Stays inside the try block, so an exception from the service or the token verifier becomes a
    // 500 reply and does not reach the game.
    return serve();
  } catch (const std::exception& error) {
    engine::Log::Warning("The game service failed: {}", error.what());
    return Reply::Failure("500", "ServerErrorException", "Internal server error", Reply::Kind::ServerError);
  }
}

// Each reply keeps the delay in force when it was queued; a later SetReplyDelay does not change
// it.
void LocalBackend::Answer(Callback callback, Reply reply) {
  replies_.push_back({std::move(callback), std::move(reply), replyDelay_});
}

void LocalBackend::PollReplies() {
  // Replies to requests that these callbacks make wait for the next poll.
  for (size_t due = replies_.size(); due > 0 && !replies_.empty(); --due) {
    // Replies keep their order: one that must still wait holds back those behind it, and this poll
    // counts for all of them. With a delay of 2, two polls lower the count to 0 and the third
    // delivers.
    if (replies_.front().pollsLeft > 0) {
      for (PendingReply& each : replies_) each.pollsLeft = std::max(0, each.pollsLeft - 1);
      return;
    }
    // Taken off the queue before the call, because the callback may queue requests or poll again
    // and must not meet this reply a second time. Such a nested poll can also empty the queue,
    // hence the second loop condition.
    PendingReply next = std::move(replies_.front());
    replies_.pop_front();
    if (next.callback) next.callback(next.reply);
  }
}

void LocalBackend::PollErrors() {
  std::deque<ServiceEvent> events;
  // Swapped out first, so events raised by a handler wait for the next poll and do not disturb
  // this loop.
  events.swap(pendingEvents_);
  for (ServiceEvent event : events) onServiceEvent.Emit(event);
}

// --- Status

Reply LocalBackend::Initialize() {
  Reply reply = Run(BackendRequest::Initialize, false, [] { return Reply::Success("{}", "204"); });
  // Set only on success; after a failure the other requests go on answering InitializeFail until a
  // later call succeeds.
  if (reply.isSuccess) isInitialized_ = true;
  return reply;
}

Reply LocalBackend::GetServerTime() {
  return Run(BackendRequest::ServerTime, false, [this] {
    return Reply::Success(Json{{"utcTime", ServiceTimeText(ServerUtcNow())}}.dump());
  });
}

Reply LocalBackend::GetLatestVersion() {
  return Run(BackendRequest::LatestVersion, false, [this] {
    return Reply::Success(Json{{"version", service_->Version()}, {"type", service_->VersionType()}}.dump());
  });
}

// --- Accounts

Reply LocalBackend::SignedIn(const std::string& accountInDate, const std::string& refreshToken) {
  // The account must exist, as the result is used unchecked; the sign-ins call this with one they
  // have just found or made.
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
  // The gap counts in both directions. Exactly 900 seconds still passes, and 901 does not.
  const double gap = std::abs((device - server).TotalSeconds());
  return gap > 900;
}

}  // namespace

Reply LocalBackend::GuestLogin() {
  return Run(BackendRequest::GuestLogin, false, [this] {
    if (IsClientDateBad(clock_->UtcNow(), ServerUtcNow()))
      return Reply::Failure("401", "BadUnauthorizedException", "bad client_date");
    // The id is kept before the account is made, so a failure in between lets the next attempt go
    // on with the same id.
    if (guestId_.empty()) {
      guestId_ = RandomHex(16);
      SaveDeviceFile();
    }
    // The service is given only the digest of the guest id; the id itself stays in the device
    // file.
    auto account = service_->FindAccount("guest_id", Sha256Hex(guestId_));
    if (!account) account = service_->CreateAccount("guest_id", Sha256Hex(guestId_), ServerUtcNow());
    if (account->isBlocked) return Reply::Failure("403", "ForbiddenException", "Forbidden blocked user");
    return SignedIn(account->inDate, service_->NewSession(account->inDate, deviceId_));
  });
}

// Makes no request and leaves the account in the store. The next GuestLogin draws a new id and so
// gets a new account.
void LocalBackend::DeleteGuestId() {
  guestId_.clear();
  SaveDeviceFile();
}

Reply LocalBackend::AuthorizeFederation(const std::string& token, FederationType, const std::string&) {
  return Run(BackendRequest::FederatedLogin, false, [this, &token] {
    if (IsClientDateBad(clock_->UtcNow(), ServerUtcNow()))
      return Reply::Failure("401", "BadUnauthorizedException", "bad client_date");
    // Without a verifier every identity token is refused.
    const std::optional<std::string> federationId = verifier_ ? verifier_(token) : std::nullopt;
    if (!federationId)
      return Reply::Failure("401", "BadUnauthorizedException", "bad refreshToken: the identity token is not valid");
    auto account = service_->FindAccount("federation_id", *federationId);
    // The first sign-in with an identity makes its account; later ones find it by the same id.
    if (!account) account = service_->CreateAccount("federation_id", *federationId, ServerUtcNow());
    if (account->isBlocked) return Reply::Failure("403", "ForbiddenException", "Forbidden blocked user");
    return SignedIn(account->inDate, service_->NewSession(account->inDate, deviceId_));
  });
}

Reply LocalBackend::LoginWithBackendToken() {
  return Run(BackendRequest::TokenLogin, false, [this] {
    const auto account =
        refreshToken_.empty() ? std::nullopt : service_->FindAccount("refresh_token", Sha256Hex(refreshToken_));
    if (!account) return Reply::Failure("401", "BadUnauthorizedException", "bad refreshToken");
    if (account->isBlocked) return Reply::Failure("403", "ForbiddenException", "Forbidden blocked user");
    // A token sign-in opens a new session too, and SignedIn replaces the kept token with the new
    // one.
    return SignedIn(account->inDate, service_->NewSession(account->inDate, deviceId_));
  });
}

Reply LocalBackend::ChangeGuestToFederation(const std::string& token, FederationType) {
  return Run(BackendRequest::ChangeToFederation, false, [this, &token] {
    // Run is told that no session is needed, so a missing sign-in is answered here with 400 and
    // not with Run's 401.
    if (userInDate_.empty()) return Reply::Failure("400", "UndefinedParameterException", "undefined access_token");
    return service_->ChangeToFederation(userInDate_, verifier_ ? verifier_(token) : std::nullopt);
  });
}

Reply LocalBackend::Logout() {
  Reply reply = Run(BackendRequest::Logout, false, [] { return Reply::Success("{}", "204"); });
  // When the request is refused, for example during maintenance, the player stays signed in. The
  // guest id is kept, so a later GuestLogin returns to the same account.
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
    return Reply::Success("{}", "204");
  });
  // Cleared after Run, since the request itself needs userInDate_. The guest id goes as well, so
  // the next guest sign-in starts a new account.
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
  // The cached name follows the service only once it has accepted the change.
  if (reply.isSuccess) nickname_ = nickname;
  return reply;
}

void LocalBackend::UpdateCountryCode(Country country, Callback callback) {
  Answer(std::move(callback), Run(BackendRequest::CountryCode, true, [this, country] {
           service_->SetCountry(userInDate_, country);
           return Reply::Success("{}", "204");
         }));
}

// --- Rows

Reply LocalBackend::GetMyRows(const std::string& table) {
  return Run(BackendRequest::GetRows, true, [&] { return service_->MyRows(userInDate_, table); });
}
void LocalBackend::GetMyRows(const std::string& table, Callback callback) {
  // The request runs now, through the form without a callback; only its reply waits for the poll.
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
  // Shares Receive with ReceivePost; nullopt in place of a mail id asks for all the mail.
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
