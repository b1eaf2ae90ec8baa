// The game backend embedded in the game: the client side of BackendStore, with a session, the device's guest id
// (kept in a file of its own that only the owner can read) and replies that wait for the poll.
// Tests reach the service through the seam below: scripted failures, a lost network, a clock gap and the service
// events.
#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>

#include "engine/time/clock.h"
#include "services/backend/backend_client.h"
#include "services/backend/backend_store.h"

namespace services {

class BackendService;

// Each kind of request, for scripting failures.
enum class BackendRequest {
  Initialize,
  ServerTime,
  LatestVersion,
  GuestLogin,
  FederatedLogin,
  TokenLogin,
  ChangeToFederation,
  Logout,
  Withdraw,
  NicknameCheck,
  NicknameCreate,
  CountryCode,
  GetRows,
  InsertRow,
  UpdateRow,
  InsertLog,
  ChartList,
  ChartContents,
  PostList,
  ReceivePost,
  ReceiveAllPosts,
  Coupon,
  NoticeList,
};

class LocalBackend final : public BackendClient {
 public:
  // Checks identity tokens: the verified user id, or nothing.
  using TokenVerifier = std::function<std::optional<std::string>(const std::string& token)>;

  // The service file and the device file are made inside `dataFolder` when missing; a first start seeds the service
  // from the assets, with its texts in `seedLanguage`; the operator's mail is signed by `mailAuthor`.
  LocalBackend(std::filesystem::path dataFolder, std::shared_ptr<const engine::Clock> deviceClock,
               TokenVerifier verifier, const std::string& seedLanguage = "English", std::string mailAuthor = {});
  ~LocalBackend() override;

  BackendStore& store() { return *store_; }
  const std::string& deviceId() const { return deviceId_; }

  // --- Test seam
  // The next `times` requests of the kind answer `reply` without reaching the service.
  void FailNext(BackendRequest kind, Reply reply, int times = 1);
  void SetReachable(bool isReachable) { isReachable_ = isReachable; }
  // The service's clock runs this far ahead of the device's.
  void SetServerClockOffset(engine::TimeSpan serverAhead) { serverAhead_ = serverAhead; }
  // Raised at the next error poll.
  void RaiseServiceEvent(ServiceEvent event) { pendingEvents_.push_back(event); }
  // Replies wait this many polls more; 0 answers at the next one.
  void SetReplyDelay(int polls) { replyDelay_ = polls; }
  // Requests of the kind made so far, failed ones included.
  int RequestCount(BackendRequest kind) const;
  engine::DateTime ServerUtcNow() const;

  // --- BackendClient
  bool IsReachable() const override { return isReachable_; }
  Reply Initialize() override;
  bool IsInitialized() const override { return isInitialized_; }
  Reply GetServerTime() override;
  Reply GetLatestVersion() override;
  void PollReplies() override;
  void PollErrors() override;

  const std::string& UserInDate() const override { return userInDate_; }
  const std::string& UserNickName() const override { return nickname_; }
  Reply GuestLogin() override;
  bool HasGuestId() const override { return !guestId_.empty(); }
  void DeleteGuestId() override;
  Reply AuthorizeFederation(const std::string& token, FederationType type, const std::string& etc) override;
  Reply LoginWithBackendToken() override;
  Reply ChangeGuestToFederation(const std::string& token, FederationType type) override;
  Reply Logout() override;
  Reply WithdrawAccount() override;
  Reply CheckNicknameDuplication(const std::string& nickname) override;
  Reply CreateNickname(const std::string& nickname) override;
  void UpdateCountryCode(Country country, Callback callback) override;

  Reply GetMyRows(const std::string& table) override;
  void GetMyRows(const std::string& table, Callback callback) override;
  Reply InsertRow(const std::string& table, const Columns& columns) override;
  void InsertRow(const std::string& table, const Columns& columns, Callback callback) override;
  Reply UpdateRow(const std::string& table, const std::string& inDate, const std::string& owner,
                  const Columns& columns) override;
  void UpdateRow(const std::string& table, const std::string& inDate, const std::string& owner, const Columns& columns,
                 Callback callback) override;
  Reply InsertLog(const std::string& name, const Columns& columns, int expirationDays) override;

  void GetChartList(Callback callback) override;
  Reply GetChartContents(const std::string& fileId) override;
  void GetPostList(int limit, Callback callback) override;
  void ReceivePost(const std::string& inDate, Callback callback) override;
  void ReceiveAllPosts(Callback callback) override;
  void UseCoupon(const std::string& code, Callback callback) override;
  void GetNoticeList(Callback callback) override;

 private:
  struct PendingReply {
    Callback callback;
    Reply reply;
    int pollsLeft;
  };

  // Runs one request: the seam, the network, maintenance and blocks first, then `serve`.
  Reply Run(BackendRequest kind, bool needsSession, const std::function<Reply()>& serve);
  void Answer(Callback callback, Reply reply);
  Reply SignedIn(const std::string& accountInDate, const std::string& refreshToken);
  void SaveDeviceFile() const;

  std::filesystem::path dataFolder_;
  std::shared_ptr<const engine::Clock> clock_;
  TokenVerifier verifier_;
  std::unique_ptr<BackendStore> store_;
  std::unique_ptr<BackendService> service_;

  std::string deviceId_, guestId_, refreshToken_;
  std::string userInDate_, nickname_;
  bool isInitialized_ = false;

  std::deque<PendingReply> replies_;
  std::deque<ServiceEvent> pendingEvents_;
  std::map<BackendRequest, std::deque<Reply>> scriptedFailures_;
  std::map<BackendRequest, int> requestCounts_;
  std::deque<engine::DateTime> recentRequests_;  // for the local request limit
  bool isReachable_ = true;
  engine::TimeSpan serverAhead_;
  int replyDelay_ = 0;
};

}  // namespace services
