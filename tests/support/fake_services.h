// Stand-ins for every service client, each a small in-memory model that behaves like the real one and can be told
// to fail: tests install them with InstallFakeServices and then script them through FakeServices().
#pragma once

#include "engine/core/json_asset.h"
#include "foundation/engine.h"
#include "services/adverts/advert_client.h"
#include "services/analytics/app_analytics_client.h"
#include "services/analytics/attribution_client.h"
#include "services/analytics/crash_client.h"
#include "services/analytics/game_analytics_client.h"
#include "services/analytics/social_client.h"
#include "services/backend/backend_client.h"
#include "services/device/device.h"
#include "services/http/http_client.h"
#include "services/identity/identity_client.h"
#include "services/notifications/notification_client.h"
#include "services/platform.h"
#include "services/review/review_client.h"

namespace pellido::fakes {

// The world a test sets up (accounts, charts, mail, coupons) sits in public members to be edited
// directly, while the session, the waiting replies and the scripted failures stay private. Calls
// that return a Reply answer on the spot; the overloads that take a Callback return nothing, and
// their answer goes to the callback.
class Backend final : public services::BackendClient {
 public:
  // All rows of an account share one flat list, and the struct keeps no table name beside a row.
  struct Account {
    std::string inDate, nickname;
    std::string identity;  // the federated user id; empty for a guest
    bool isBlocked = false;
    std::vector<services::Columns> rows;  // with "inDate" and "updatedAt" among the columns
  };

  // The clock is kept by reference, not copied, so it must outlive this object; in return, time
  // that the test moves on is seen here too.
  explicit Backend(const Clock& deviceClock) : clock_(deviceClock) {}

  // --- The operator's side.
  bool isReachable = true;
  // A positive span puts the service later: with two hours here, a device at 10:00 faces a service
  // at 12:00.
  TimeSpan serverAhead;  // how far the service's clock runs ahead of the device's
  std::string version = "1.0.0", versionType = "1";
  bool isMaintenance = false;
  // Set this to look at the game between a request and its answer; PendingReplies then tells how
  // many answers wait.
  bool isHoldingReplies = false;  // asynchronous replies wait while set
  std::set<std::string> takenNicknames;
  std::vector<Json> charts;  // {"name", "rows": [plain row]}
  std::vector<Json> posts;   // plain mail entries, newest first
  std::map<std::string, Json> coupons;
  std::vector<Json> notices;  // plain notice rows
  std::vector<std::pair<std::string, services::Columns>> logs;
  // A std::map leaves its elements in place, so a pointer or reference to one of these accounts
  // survives adding others and ends only when that account itself is erased.
  std::map<std::string, Account> accounts;  // by inDate

  // The next `times` requests named so ("GuestLogin", "GetRows", ...) answer `reply`.
  void FailNext(const std::string& request, services::Reply reply, int times = 1);
  // This puts the event at the back of a queue and calls no listener, so a test must not expect a
  // reaction as soon as it returns.
  void RaiseServiceEvent(services::ServiceEvent event) { events_.push_back(event); }
  int RequestCount(const std::string& request) const;
  Account* SignedIn();
  Account& AddAccount(const std::string& identity, const std::string& nickname);
  // Two seeded tables with one row each, so that a sign-in can finish.
  void SeedCharts();
  size_t PendingReplies() const { return replies_.size(); }

  // The switch is read anew on each call, so a test can cut the connection in mid-run and the next
  // question already gets the new answer.
  bool IsReachable() const override { return isReachable; }
  services::Reply Initialize() override;
  bool IsInitialized() const override { return isInitialized_; }
  services::Reply GetServerTime() override;
  services::Reply GetLatestVersion() override;
  void PollReplies() override;
  void PollErrors() override;
  // The result refers to the member itself: a caller that keeps the reference sees later changes,
  // and must copy the string to remember an earlier user.
  const std::string& UserInDate() const override { return userInDate_; }
  const std::string& UserNickName() const override;
  services::Reply GuestLogin() override;
  // An empty string stands for no guest id, so there is no separate flag to keep in step.
  bool HasGuestId() const override { return !guestId_.empty(); }
  // This forgets the id on the device's side alone. The account and its entry in guestAccounts_
  // stay, as they would on a service whose guest lost the id.
  void DeleteGuestId() override { guestId_.clear(); }
  services::Reply AuthorizeFederation(const std::string& token, services::FederationType type,
                                      const std::string& etc) override;
  services::Reply LoginWithBackendToken() override;
  services::Reply ChangeGuestToFederation(const std::string& token, services::FederationType type) override;
  services::Reply Logout() override;
  services::Reply WithdrawAccount() override;
  services::Reply CheckNicknameDuplication(const std::string& nickname) override;
  services::Reply CreateNickname(const std::string& nickname) override;
  void UpdateCountryCode(services::Country country, Callback callback) override;
  services::Reply GetMyRows(const std::string& table) override;
  void GetMyRows(const std::string& table, Callback callback) override;
  services::Reply InsertRow(const std::string& table, const services::Columns& columns) override;
  void InsertRow(const std::string& table, const services::Columns& columns, Callback callback) override;
  services::Reply UpdateRow(const std::string& table, const std::string& inDate, const std::string& owner,
                            const services::Columns& columns) override;
  void UpdateRow(const std::string& table, const std::string& inDate, const std::string& owner,
                 const services::Columns& columns, Callback callback) override;
  services::Reply InsertLog(const std::string& name, const services::Columns& columns, int expirationDays) override;
  void GetChartList(Callback callback) override;
  services::Reply GetChartContents(const std::string& fileId) override;
  void GetPostList(int limit, Callback callback) override;
  void ReceivePost(const std::string& inDate, Callback callback) override;
  void ReceiveAllPosts(Callback callback) override;
  void UseCoupon(const std::string& code, Callback callback) override;
  void GetNoticeList(Callback callback) override;

 private:
  services::Reply Run(const std::string& request, bool needsSession, const std::function<services::Reply()>& serve);
  void Later(Callback callback, services::Reply reply);
  services::Reply SignInTo(Account& account);
  std::string NewId();
  std::string Now() const;

  const Clock& clock_;
  bool isInitialized_ = false;
  std::string guestId_, userInDate_;
  // What waits is the finished reply beside its callback, not the work that makes it, so state
  // changed in the meantime does not change an answer already queued.
  std::deque<std::pair<Callback, services::Reply>> replies_;
  std::deque<services::ServiceEvent> events_;
  // There is one queue per request name, so failures scripted for one request are not used up by
  // another, and several for the same name keep their order.
  std::map<std::string, std::deque<services::Reply>> failures_;
  std::map<std::string, int> counts_;
  std::map<std::string, std::string> guestAccounts_;  // guest id to account
  int lastId_ = 0;
};

// An identity provider whose answers the test gives: each sign-in waits until Answer is called.
class Identity final : public services::IdentityClient {
 public:
  bool HasConfiguration() const override { return configured_; }
  // A configuration object exists from the start, default-made, so having one to return proves
  // nothing; HasConfiguration is the question to ask first.
  const services::IdentityConfiguration& Configuration() const override { return configuration_; }
  void Configure(services::IdentityConfiguration configuration) override;
  void SignInSilently(Handler handler) override;
  void SignIn(Handler handler) override;
  void StopSignIn() override {}
  // After this the silent sign-in has nobody to offer and faults, while chosenUser is kept, so an
  // interactive sign-in can still succeed.
  void SignOut() override { signedInUser.clear(); }

  // Who signs in silently; empty: the silent sign-in faults.
  std::string signedInUser;
  // Who the interactive sign-in picks; empty: it is cancelled.
  std::string chosenUser;
  int interactiveSignIns = 0;
  // The user "ann" gives "token-for-ann". Different users get different tokens, and being static
  // it lets a test work out the expected token without an Identity at hand.
  static std::string TokenOf(const std::string& user) { return "token-for-" + user; }

 private:
  services::IdentityConfiguration configuration_;
  bool configured_ = false;
};

// Loading does nothing here, so whether an advert is ready hangs on isAvailable, which starts
// true. Reward emits the reward event and leaves isShowing and shown as they are: earning the
// reward and closing the advert are separate steps for the test, to be played in the order it
// wants to examine.
class Adverts final : public services::AdvertClient {
 public:
  bool isAvailable = true;
  bool isShowing = false;
  int shown = 0;

  void LoadRewardedVideo() override {}
  bool IsRewardedVideoAvailable() const override { return isAvailable; }
  void ShowRewardedVideo(const std::string&) override;
  void ValidateIntegration() override {}
  void LaunchTestSuite() override {}
  // The test plays the advert's events.
  void Reward() { onRewarded.Emit("Default"); }
  void Close();
};

class GameAnalytics final : public services::GameAnalyticsClient {
 public:
  // The optional keeps an event sent without a value (nullopt) apart from one sent with the value
  // 0.
  std::vector<std::pair<std::string, std::optional<float>>> designEvents;
  std::vector<std::string> resourceEvents;  // "flow currency amount type id"
  bool isInitialized = false;

  void Initialize() override { isInitialized = true; }
  bool IsInitialized() const override { return isInitialized; }
  // Neither overload looks at isInitialized, so an event sent too early is recorded as well; a
  // test that cares about that order has to check the flag itself.
  void AddDesignEvent(const std::string& name) override { designEvents.emplace_back(name, std::nullopt); }
  void AddDesignEvent(const std::string& name, float value) override { designEvents.emplace_back(name, value); }
  void AddResourceEvent(services::ResourceFlow flow, const std::string& currency, float amount,
                        const std::string& itemType, const std::string& itemId) override;
  bool Has(std::string_view name) const;
  std::optional<float> ValueOf(std::string_view name) const;
};

class AppAnalytics final : public services::AppAnalyticsClient {
 public:
  bool isEnabled = false;
  std::vector<std::pair<std::string, services::EventParameters>> events;
  void SetCollectionEnabled(bool enabled) override { isEnabled = enabled; }
  // Events are kept even while isEnabled is false, so a test of the consent setting must look at
  // the flag and not expect an empty list.
  void LogEvent(const std::string& name, const services::EventParameters& parameters) override {
    events.emplace_back(name, parameters);
  }
};

// Tokens and revenues go to separate lists: each keeps its own order, but the order between a
// token and a revenue is lost.
class Attribution final : public services::AttributionClient {
 public:
  std::vector<std::string> tokens;
  std::vector<services::AdRevenue> revenues;
  void TrackEvent(const std::string& token) override { tokens.push_back(token); }
  void TrackAdRevenue(const services::AdRevenue& revenue) override { revenues.push_back(revenue); }
};

class Social final : public services::SocialClient {
 public:
  bool isInitialized = false;
  // Both are plain counts that go up whether or not Initialize came first.
  int activations = 0, tutorials = 0;
  bool IsInitialized() const override { return isInitialized; }
  void Initialize(std::function<void()> onInitialized) override;
  void ActivateApp() override { ++activations; }
  void LogCompletedTutorial() override { ++tutorials; }
};

class Crash final : public services::CrashClient {
 public:
  services::CrashDependencyStatus status = services::CrashDependencyStatus::Available;
  std::vector<std::string> exceptions;
  std::string userId;
  // The handler runs before this returns, with the status of that moment, so a test that wants
  // another status must set it before the game asks.
  void CheckAndFixDependencies(std::function<void(services::CrashDependencyStatus)> handler) override {
    handler(status);
  }
  // This setting and the next three calls are accepted and dropped; they leave nothing for a test
  // to check.
  void SetReportUncaughtAsFatal(bool) override {}
  void SetCollectionEnabled(bool) override {}
  void SetLogLevel(services::CrashLogLevel) override {}
  void Log(const std::string&) override {}
  // The first argument is dropped and the message alone is kept, so two kinds of exception with
  // the same message look alike in the list.
  void RecordException(const std::string&, const std::string& message) override { exceptions.push_back(message); }
  void SetUserId(const std::string& id) override { userId = id; }
};

class Notifications final : public services::NotificationClient {
 public:
  std::vector<services::PendingNotification> pending;
  void GetPending(PendingHandler handler) override;
  int Schedule(const services::NotificationContent& content, TimeSpan delay) override;
  void Cancel(int id) override;
  std::map<int, TimeSpan> delays;

 private:
  int lastId_ = 0;
};

// LaunchReviewFlow takes the ReviewInfo that the handler of RequestReviewFlow receives, so the
// request has to come first.
class Review final : public services::ReviewClient {
 public:
  services::ReviewErrorCode requestAnswer = services::ReviewErrorCode::NoError;
  int launches = 0;
  void RequestReviewFlow(std::function<void(services::ReviewErrorCode, services::ReviewInfo)> handler) override;
  void LaunchReviewFlow(services::ReviewInfo info, std::function<void(services::ReviewErrorCode)> handler) override;
};

// Answers from a table of bodies by address, at the next frame; an unknown address fails as a time-out would.
class Http final : public services::HttpClient {
 public:
  // There is one body per address: assigning again replaces it, which lets a later request be
  // given a different body.
  std::map<std::string, std::string> bodies;
  std::vector<std::string> requested;
  void Get(const std::string& url, services::HttpOptions options, Handler handler) override;
};

class Device final : public services::Device {
 public:
  services::SystemLanguage language = services::SystemLanguage::English;
  std::vector<std::string> opened;
  services::SystemLanguage Language() const override { return language; }
  void Haptic(services::HapticPreset) override {}
  void SetClipboard(const std::string&) override {}

 protected:
  // Being protected, this is reached through the base class, so an address in the list has come by
  // way of the base's own public call.
  void OpenInBrowser(const std::string& url) override { opened.push_back(url); }
};

// The pointers have the fakes' own types and not the interfaces', so a test reaches the switches
// and records without a cast. They start out null, which is why InstallFakeServices has to run
// before a test uses them.
struct Services {
  std::shared_ptr<Backend> backend;
  std::shared_ptr<Identity> identity;
  std::shared_ptr<Adverts> adverts;
  std::shared_ptr<GameAnalytics> gameAnalytics;
  std::shared_ptr<AppAnalytics> appAnalytics;
  std::shared_ptr<Attribution> attribution;
  std::shared_ptr<Social> social;
  std::shared_ptr<Crash> crash;
  std::shared_ptr<Notifications> notifications;
  std::shared_ptr<Review> review;
  std::shared_ptr<Http> http;
  std::shared_ptr<Device> device;
};

// Fills the running App's platform with fakes; the backend starts seeded with both server tables.
Services& InstallFakeServices();
// The running App's fakes.
inline Services& FakeServices() { return AppState<Services>(); }

}  // namespace pellido::fakes
