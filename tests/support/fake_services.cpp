/*
 * Answers the game's service calls from memory, so that tests can seed data, script failures and
 * read back what was sent. Each Backend request passes through Run, which counts it and decides
 * whether it is served; its callbacks wait in the backend's own queue until PollReplies. The other
 * services work out an answer and leave its delivery to a Pump component in the scene tree, which
 * runs it on a tick. InstallFakeServices creates the whole set and registers it with
 * services::Platform().
 */
#include "support/fake_services.h"

namespace pellido::fakes {
namespace {

using services::Reply;

// For the services other than Backend. Inside Backend's methods the same name means its member,
// which queues a callback with its reply.
void Later(Action action);

// Wraps each value in an object that names its type. Numbers travel as text, so 100 becomes {"N":
// "100"}; null, arrays and objects are dumped to text under "S".
Json Typed(const Json& plain) {
  Json typed = Json::object();
  for (const auto& [key, value] : plain.items()) {
    if (value.is_string()) {
      typed[key] = {{"S", value}};
    } else if (value.is_boolean()) {
      typed[key] = {{"BOOL", value}};
    } else if (value.is_number()) {
      typed[key] = {{"N", value.dump()}};
    } else {
      typed[key] = {{"S", value.dump()}};
    }
  }
  return typed;
}

// Columns hold text, so numbers in a player's row also come back under "S", unlike in Typed.
Json RowJson(const services::Columns& columns) {
  Json row = Json::object();
  for (const auto& [name, text] : columns) row[name] = {{"S", text}};
  return row;
}

}  // namespace

// The key is the name that a method passes to Run, such as "GetRows", which can differ from the
// method's own name. Further calls queue up behind earlier ones.
void Backend::FailNext(const std::string& request, Reply reply, int times) {
  for (int i = 0; i < times; ++i) failures_[request].push_back(reply);
}

// Counts every attempt, including those that were refused or got a scripted reply.
int Backend::RequestCount(const std::string& request) const {
  const auto it = counts_.find(request);
  return it == counts_.end() ? 0 : it->second;
}

// Null if the current id names no account. Handlers that need a session use the result unchecked,
// while Run tests only that the id is not empty, so the signed-in account must stay in the map.
Backend::Account* Backend::SignedIn() {
  const auto it = accounts.find(userInDate_);
  return it == accounts.end() ? nullptr : &it->second;
}

// An empty identity marks a guest. The map key and the account's inDate are the same id, which
// sign-in and row ownership rely on.
Backend::Account& Backend::AddAccount(const std::string& identity, const std::string& nickname) {
  const std::string inDate = NewId();
  Account& account = accounts[inDate];
  account.inDate = inDate;
  account.identity = identity;
  account.nickname = nickname;
  return account;
}

void Backend::SeedCharts() {
  // Replaces all tables. Their order matters, since a table's file id is its position plus one:
  // "1" for DueDateReward, "2" for EventSurgerySeason. Both date ranges include the driver's
  // default start, 15 May 2030.
  charts = {
      Json{{"name", "DueDateReward"},
           {"rows", Json::array({Json{{"Index", 1},
                                      {"OS", "AOS"},
                                      {"StartDate", "2030-01-01"},
                                      {"EndDate", "2031-01-01"},
                                      {"Type_0", "Gem"},
                                      {"Amount_0", 100},
                                      {"Index_0", 0},
                                      {"Grade_0", 1}}})}},
      Json{{"name", "EventSurgerySeason"},
           {"rows", Json::array({Json{{"Index", 1},
                                      {"Status", 1},
                                      {"Comment", "Spring"},
                                      {"StartDate", "2030-05-01"},
                                      {"EndDate", "2030-06-30"}}})}},
  };
}

// One counter serves accounts, guests and rows, so no id comes twice: after 41 comes id-0042.
std::string Backend::NewId() {
  ++lastId_;
  return fmt::format("id-{:04}", lastId_);
}

// serverAhead sets the server's time apart from the device's, for tests in which the two disagree.
std::string Backend::Now() const { return (clock_.UtcNow() + serverAhead).ToString(services::kServiceTimePattern); }

// The order of the checks decides which answer wins: scripted reply, no network, maintenance,
// missing session, and then the real handler. After FailNext("GetRows", reply, 2) the first two
// requests get that reply and the third goes on to the checks. A request stopped on the way never
// reaches serve, so it changes no accounts, rows or posts.
Reply Backend::Run(const std::string& request, bool needsSession, const std::function<Reply()>& serve) {
  ++counts_[request];
  if (auto& scripted = failures_[request]; !scripted.empty()) {
    // Copied out first, because pop_front destroys the queued one.
    Reply reply = scripted.front();
    scripted.pop_front();
    return reply;
  }
  if (!isReachable) return Reply::Failure("", "", "network unreachable", Reply::Kind::ClientRequestFail);
  if (isMaintenance)
    return Reply::Failure("503", "ServiceUnavailableException", "server under maintenance", Reply::Kind::Maintenance);
  if (needsSession && userInDate_.empty()) return Reply::Failure("401", "BadUnauthorizedException", "bad accessToken");
  return serve();
}

// Only the delivery is put off. The request has already run when this is called, so its changes
// are in place before the callback hears of them.
void Backend::Later(Callback callback, Reply reply) { replies_.emplace_back(std::move(callback), std::move(reply)); }

void Backend::PollReplies() {
  if (isHoldingReplies) return;
  // Hands out no more than were waiting at the start. If two wait and the first callback sends a
  // new request, the second is still delivered and the new one stays for the next poll. The test
  // for empty covers a callback that drains the queue itself.
  for (size_t due = replies_.size(); due > 0 && !replies_.empty(); --due) {
    auto [callback, reply] = std::move(replies_.front());
    // Taken off the queue before the callback runs, since the callback may add to it.
    replies_.pop_front();
    if (callback) callback(reply);
  }
}

void Backend::PollErrors() {
  // Unlike the replies, events raised by a listener during this loop go out in the same call.
  while (!events_.empty()) {
    const services::ServiceEvent event = events_.front();
    events_.pop_front();
    onServiceEvent.Emit(event);
  }
}

Reply Backend::Initialize() {
  return Run("Initialize", false, [this] {
    isInitialized_ = true;
    return Reply::Success();
  });
}

Reply Backend::GetServerTime() {
  return Run("ServerTime", false, [this] { return Reply::Success(Json{{"utcTime", Now()}}.dump()); });
}

Reply Backend::GetLatestVersion() {
  return Run("LatestVersion", false, [this] {
    return Reply::Success(Json{{"version", version}, {"type", versionType}}.dump());
  });
}

const std::string& Backend::UserNickName() const {
  // The method returns a reference, so the empty name needs storage that outlives the call.
  static const std::string kNone;
  const auto it = accounts.find(userInDate_);
  return it == accounts.end() ? kNone : it->second.nickname;
}

// A blocked account leaves the current session as it was.
Reply Backend::SignInTo(Account& account) {
  if (account.isBlocked) return Reply::Failure("403", "ForbiddenException", "Forbidden blocked user");
  userInDate_ = account.inDate;
  return Reply::Success();
}

Reply Backend::GuestLogin() {
  return Run("GuestLogin", false, [this] {
    // The guest id plays the part of what the device remembers: while it is known, each login
    // returns to the same account, even one that has since been tied to an identity.
    if (guestId_.empty() || !guestAccounts_.contains(guestId_)) {
      guestId_ = "guest-" + NewId();
      guestAccounts_[guestId_] = AddAccount({}, {}).inDate;
    }
    const auto account = accounts.find(guestAccounts_[guestId_]);
    // Reached when the guest id is still known but its account was removed from the map.
    if (account == accounts.end()) return Reply::Failure("401", "BadUnauthorizedException", "bad guest");
    return SignInTo(account->second);
  });
}

// A token is a fixed prefix followed by the user, and TokenOf with an empty user yields that
// prefix. The first login of an unknown user creates an account without a nickname.
Reply Backend::AuthorizeFederation(const std::string& token, services::FederationType, const std::string&) {
  return Run("FederatedLogin", false, [this, token] {
    const std::string prefix = Identity::TokenOf("");
    if (!token.starts_with(prefix)) return Reply::Failure("401", "BadUnauthorizedException", "bad refreshToken");
    const std::string user = token.substr(prefix.size());
    for (auto& [inDate, account] : accounts) {
      if (account.identity == user) return SignInTo(account);
    }
    return SignInTo(AddAccount(user, {}));
  });
}

// Refuses every time unless a test scripts another reply, so the caller has to use a different
// login.
Reply Backend::LoginWithBackendToken() {
  return Run("TokenLogin", false, [] { return Reply::Failure("401", "BadUnauthorizedException", "bad refreshToken"); });
}

Reply Backend::ChangeGuestToFederation(const std::string& token, services::FederationType) {
  return Run("ChangeToFederation", true, [this, token] {
    // Takes the prefix for granted, so the token must come from Identity::TokenOf.
    const std::string user = token.substr(Identity::TokenOf("").size());
    // Runs before the check for an existing identity, so tying an account to its own user again
    // gives 409, not 400.
    for (const auto& [inDate, account] : accounts) {
      if (account.identity == user) return Reply::Failure("409", "DuplicatedParameterException", "duplicated");
    }
    Account& account = *SignedIn();
    if (!account.identity.empty()) return Reply::Failure("400", "BadParameterException", "already federated");
    // The account keeps its id, nickname and rows; only the identity is added.
    account.identity = user;
    return Reply::Success();
  });
}

// The guest id is kept, so the next guest login finds the same account.
Reply Backend::Logout() {
  return Run("Logout", true, [this] {
    userInDate_.clear();
    return Reply::Success();
  });
}

Reply Backend::WithdrawAccount() {
  return Run("Withdraw", true, [this] {
    accounts.erase(userInDate_);
    userInDate_.clear();
    // Forgetting the guest id makes the next guest login create a new account.
    guestId_.clear();
    return Reply::Success();
  });
}

Reply Backend::CheckNicknameDuplication(const std::string& nickname) {
  return Run("NicknameCheck", true, [this, nickname] {
    // takenNicknames lets a test reserve a name without creating an account. The player's own
    // current nickname counts as taken too.
    const bool isTaken = takenNicknames.contains(nickname) || std::ranges::any_of(accounts, [&](const auto& each) {
                           return each.second.nickname == nickname;
                         });
    return isTaken ? Reply::Failure("409", "DuplicatedParameterException", "nickname taken") : Reply::Success();
  });
}

Reply Backend::CreateNickname(const std::string& nickname) {
  return Run("NicknameCreate", true, [this, nickname] {
    if (takenNicknames.contains(nickname)) return Reply::Failure("409", "DuplicatedParameterException", "taken");
    SignedIn()->nickname = nickname;
    return Reply::Success();
  });
}

void Backend::UpdateCountryCode(services::Country, Callback callback) {
  Later(std::move(callback), Run("CountryCode", true, [] { return Reply::Success(); }));
}

Reply Backend::GetMyRows(const std::string& table) {
  return Run("GetRows", true, [this, table] {
    Json rows = Json::array();
    // Rows are kept for this table alone; any other name succeeds with an empty list.
    if (table == "GameData") {
      for (const services::Columns& row : SignedIn()->rows) rows.push_back(RowJson(row));
    }
    return Reply::Success(Json{{"rows", rows}}.dump());
  });
}

// Shares the blocking version and therefore its "GetRows" count and scripted replies. The callback
// gets the rows as they were at the time of the call.
void Backend::GetMyRows(const std::string& table, Callback callback) { Later(std::move(callback), GetMyRows(table)); }

Reply Backend::InsertRow(const std::string& table, const services::Columns& columns) {
  return Run("InsertRow", true, [this, table, columns] {
    services::Columns row = columns;
    const std::string inDate = NewId();
    // The id goes into the row and into the reply, because UpdateRow finds the row by it.
    row["inDate"] = inDate;
    row["updatedAt"] = Now();
    // For other tables the insert succeeds and returns an id, but nothing is stored.
    if (table == "GameData") SignedIn()->rows.push_back(row);
    Reply reply = Reply::Success();
    reply.inDate = inDate;
    return reply;
  });
}

void Backend::InsertRow(const std::string& table, const services::Columns& columns, Callback callback) {
  Later(std::move(callback), InsertRow(table, columns));
}

Reply Backend::UpdateRow(const std::string&, const std::string& inDate, const std::string& owner,
                         const services::Columns& columns) {
  return Run("UpdateRow", true, [this, inDate, owner, columns] {
    if (owner != userInDate_) return Reply::Failure("403", "ForbiddenException", "not the owner");
    for (services::Columns& row : SignedIn()->rows) {
      if (row["inDate"] != inDate) continue;
      // Merges: columns that are not named keep their old values.
      for (const auto& [name, text] : columns) row[name] = text;
      row["updatedAt"] = Now();
      return Reply::Success();
    }
    return Reply::Failure("404", "NotFoundException", "no such row");
  });
}

void Backend::UpdateRow(const std::string& table, const std::string& inDate, const std::string& owner,
                        const services::Columns& columns, Callback callback) {
  Later(std::move(callback), UpdateRow(table, inDate, owner, columns));
}

Reply Backend::InsertLog(const std::string& name, const services::Columns& columns, int) {
  return Run("InsertLog", true, [this, name, columns] {
    logs.emplace_back(name, columns);
    return Reply::Success();
  });
}

void Backend::GetChartList(Callback callback) {
  Later(std::move(callback), Run("ChartList", true, [this] {
          Json rows = Json::array();
          for (size_t i = 0; i < charts.size(); ++i) {
            rows.push_back(Typed(Json{{"IsChartUpload", true},
                                      {"ChartName", charts[i]["name"]},
                                      {"ChartExplain", ""},
                                      {"SelectedChartFileId", static_cast<int>(i + 1)},
                                      {"Old", ""}}));
          }
          return Reply::Success(Json{{"rows", rows}}.dump());
        }));
}

Reply Backend::GetChartContents(const std::string& fileId) {
  return Run("ChartContents", true, [this, fileId] {
    // "2" gives index 1. "0" wraps round to a huge index and ends in the 404 below, while text
    // that is no number makes stoul throw.
    const size_t index = std::stoul(fileId) - 1;
    if (index >= charts.size()) return Reply::Failure("404", "NotFoundException", "no such table");
    Json rows = Json::array();
    for (const Json& row : charts[index]["rows"]) rows.push_back(Typed(row));
    return Reply::Success(Json{{"rows", rows}}.dump());
  });
}

void Backend::GetPostList(int limit, Callback callback) {
  Later(std::move(callback), Run("PostList", true, [this, limit] {
          Json list = Json::array();
          for (const Json& post : posts) {
            // Keeps the first posts up to the limit and passes over the rest.
            if (static_cast<int>(list.size()) < limit) list.push_back(post);
          }
          return Reply::Success(Json{{"postList", list}}.dump());
        }));
}

void Backend::ReceivePost(const std::string& inDate, Callback callback) {
  Later(std::move(callback), Run("ReceivePost", true, [this, inDate] {
          for (auto it = posts.begin(); it != posts.end(); ++it) {
            if ((*it)["inDate"] != inDate) continue;
            Json items = Json::array();
            for (Json item : it->value("items", Json::array())) {
              // Posts hold the count as text, and the receipt gives it as a number: "5" becomes 5.
              item["itemCount"] = std::stoi(item["itemCount"].get<std::string>());
              items.push_back(item);
            }
            // Invalidates the iterator, which is fine because the handler returns at once; the
            // items were copied before.
            posts.erase(it);
            return Reply::Success(Json{{"postItems", items}}.dump());
          }
          return Reply::Failure("404", "NotFoundException", "no such mail");
        }));
}

void Backend::ReceiveAllPosts(Callback callback) {
  Later(std::move(callback), Run("ReceiveAllPosts", true, [this] {
          Json lists = Json::array();
          // One list of items for each post, in the order of the posts, with the counts left as
          // text.
          for (const Json& post : posts) lists.push_back(post.value("items", Json::array()));
          posts.clear();
          return Reply::Success(Json{{"postItems", lists}}.dump());
        }));
}

void Backend::UseCoupon(const std::string& code, Callback callback) {
  Later(std::move(callback), Run("Coupon", true, [this, code] {
          const auto it = coupons.find(code);
          if (it == coupons.end()) return Reply::Failure("404", "NotFoundException", "no such coupon");
          Json items = it->second;
          // A coupon works once; the same code then gets the 404.
          coupons.erase(it);
          return Reply::Success(Json{{"itemObject", items}}.dump());
        }));
}

void Backend::GetNoticeList(Callback callback) {
  Later(std::move(callback), Run("NoticeList", true, [this] {
          Json rows = Json::array();
          for (const Json& notice : notices) rows.push_back(Typed(notice));
          return Reply::Success(Json{{"rows", rows}}.dump());
        }));
}

void Identity::Configure(services::IdentityConfiguration configuration) {
  configuration_ = std::move(configuration);
  configured_ = true;
}

namespace {

// Service answers come in a later frame, as the real ones do: a pump on the persistent root hands them out.
class Pump : public Component {
 public:
  Pump() { SetTicking(true); }
  std::deque<Action> due;

 private:
  void OnTick() override {
    // The count is fixed before the first action, so a handler that asks for something new gets
    // that answer in a later tick, and a handler that keeps asking cannot hold up the frame.
    for (size_t count = due.size(); count > 0 && !due.empty(); --count) {
      Action action = std::move(due.front());
      due.pop_front();
      action();
    }
  }
};

// The pump is created at first use and looked up by name at each call, so no pointer to it is kept
// between calls.
void Later(Action action) {
  Node* node = Scenes().PersistentRoot().Find("FakePump");
  Pump* pump = node ? node->Get<Pump>() : nullptr;
  if (!pump) pump = &Scenes().PersistentRoot().AddChild("FakePump").Add<Pump>();
  pump->due.push_back(std::move(action));
}

}  // namespace

void Identity::SignInSilently(Handler handler) {
  services::IdentityResult result;
  // The answer is settled here, at the call; a later change of signedInUser does not affect it.
  if (signedInUser.empty()) {
    result.errors.push_back({kSignInRequired, "sign in required"});
  } else {
    result.status = services::IdentityResult::Status::Succeeded;
    result.user = {signedInUser, TokenOf(signedInUser), signedInUser};
  }
  Later([handler, result] { handler(result); });
}

void Identity::SignIn(Handler handler) {
  // Counts cancelled attempts as well.
  ++interactiveSignIns;
  services::IdentityResult result;
  // An empty choice acts as the player backing out, and whoever was signed in before stays so.
  if (chosenUser.empty()) {
    result.status = services::IdentityResult::Status::Cancelled;
  } else {
    signedInUser = chosenUser;
    result.status = services::IdentityResult::Status::Succeeded;
    result.user = {chosenUser, TokenOf(chosenUser), chosenUser};
  }
  Later([handler, result] { handler(result); });
}

void Adverts::ShowRewardedVideo(const std::string&) {
  // A call while no advert is available, or while one is showing, is dropped without any event.
  if (!isAvailable || isShowing) return;
  // Set at once, while onOpened follows on a later tick; the advert then stays up until Close.
  isShowing = true;
  ++shown;
  Later([this] { onOpened.Emit(); });
}

void Adverts::Close() {
  // Cleared before the event, so a listener can already ask for the next advert. The event is sent
  // within this call, without the pump.
  isShowing = false;
  onClosed.Emit();
}

void GameAnalytics::AddResourceEvent(services::ResourceFlow flow, const std::string& currency, float amount,
                                     const std::string& itemType, const std::string& itemId) {
  // Indexed by the enum's value, so the names must stand in the enum's order.
  constexpr std::array kFlows = {"Undefined", "Source", "Sink"};
  resourceEvents.push_back(
      fmt::format("{} {} {} {} {}", kFlows[static_cast<size_t>(flow)], currency, amount, itemType, itemId));
}

bool GameAnalytics::Has(std::string_view name) const {
  return std::ranges::any_of(designEvents, [&](const auto& each) { return each.first == name; });
}

// The earliest event with that name decides, even if later ones carry other values.
std::optional<float> GameAnalytics::ValueOf(std::string_view name) const {
  for (const auto& [event, value] : designEvents) {
    if (event == name) return value;
  }
  return std::nullopt;
}

void Social::Initialize(std::function<void()> onInitialized) {
  Later([this, onInitialized] {
    // Set before the callback, which may look at it.
    isInitialized = true;
    onInitialized();
  });
}

void Notifications::GetPending(PendingHandler handler) {
  // A copy taken at the call, so notifications scheduled or cancelled before the delivery do not
  // show in it.
  Later([handler, snapshot = pending] { handler(snapshot); });
}

int Notifications::Schedule(const services::NotificationContent& content, TimeSpan delay) {
  // The id goes up first, so the entry, its delay and the returned value share the new one.
  pending.push_back({++lastId_, content});
  delays[lastId_] = delay;
  return lastId_;
}

void Notifications::Cancel(int id) {
  // An unknown id changes nothing. The delay recorded for a cancelled id stays readable in delays.
  std::erase_if(pending, [id](const auto& each) { return each.id == id; });
}

void Review::RequestReviewFlow(std::function<void(services::ReviewErrorCode, services::ReviewInfo)> handler) {
  // requestAnswer is read when the pump runs, so a test can still change it after the request.
  Later([this, handler] { handler(requestAnswer, {1}); });
}

void Review::LaunchReviewFlow(services::ReviewInfo, std::function<void(services::ReviewErrorCode)> handler) {
  ++launches;
  Later([handler] { handler(services::ReviewErrorCode::NoError); });
}

void Http::Get(const std::string& url, services::HttpOptions, Handler handler) {
  // Recorded before the lookup, so addresses without a body are listed too.
  requested.push_back(url);
  const auto it = bodies.find(url);
  services::HttpResponse response;
  // Only an exact match of the whole address has a body; anything else ends as a timeout and not
  // as an HTTP status.
  if (it == bodies.end()) {
    response.error = "Timeout was reached";
  } else {
    response.status = 200;
    response.body = it->second;
  }
  Later([handler, response] { handler(response); });
}

Services& InstallFakeServices() {
  Services& fakes = AppState<Services>();
  // The initialisers follow the order of the members of Services. The backend gets the device
  // clock, so its time moves with the one the tests advance.
  fakes = {std::make_shared<Backend>(DeviceClock()),
           std::make_shared<Identity>(),
           std::make_shared<Adverts>(),
           std::make_shared<GameAnalytics>(),
           std::make_shared<AppAnalytics>(),
           std::make_shared<Attribution>(),
           std::make_shared<Social>(),
           std::make_shared<Crash>(),
           std::make_shared<Notifications>(),
           std::make_shared<Review>(),
           std::make_shared<Http>(),
           std::make_shared<Device>()};
  fakes.backend->SeedCharts();
  // Game and test share the same objects, so what a test sets in the returned struct takes effect
  // in the game's next call.
  services::Clients& platform = services::Platform();
  platform.device = fakes.device;
  platform.backend = fakes.backend;
  platform.identity = fakes.identity;
  // Left without a client, unlike the other services here.
  platform.appleId = nullptr;
  platform.adverts = fakes.adverts;
  platform.gameAnalytics = fakes.gameAnalytics;
  platform.appAnalytics = fakes.appAnalytics;
  platform.attribution = fakes.attribution;
  platform.social = fakes.social;
  platform.crash = fakes.crash;
  platform.notifications = fakes.notifications;
  platform.review = fakes.review;
  platform.http = fakes.http;
  return fakes;
}

}  // namespace pellido::fakes
