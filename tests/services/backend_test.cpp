/*
 * Checks the local backend as a game sees it: sign-in and accounts, rows, mail, coupons, server
 * tables, notices, logs and the operator's switches. Each test starts its own ServiceDriver, whose
 * clock begins at kTestStart and moves only when the test advances it, so exact times can be
 * compared. Blocking calls return their Reply at once; calls with a callback are answered in
 * PollReplies, which the tests drive through Await or by hand, and service events arrive in
 * PollErrors. Several tests change players in one game, which takes Logout and then DeleteGuestId
 * before the next sign-in.
 */
#include <SQLiteCpp/SQLiteCpp.h>
#include <sys/stat.h>

#include <fstream>

#include "foundation/data/event_data.h"
#include "foundation/data/meta_data.h"
#include "foundation/data/table_reader.h"
#include "foundation/save/item.h"
#include "services/backend/typed_json.h"
#include "services/service_fixture.h"

namespace pellido {
namespace {

using services::BackendRequest;
using services::Reply;

// The local date of the test's first start, as the server tables write it.
std::string LocalDay(int days) { return kTestStart.Date().AddDays(days).ToString(); }

// Finds a server table by name in the chart list, then fetches its contents by the file id found
// there. A name that is not listed gives a null Json, so callers that index the result assert
// is_array first.
Json FlatTable(services::LocalBackend& backend, const std::string& name) {
  const Reply list = [&] {
    std::optional<Reply> reply;
    backend.GetChartList([&](const Reply& answer) { reply = answer; });
    // The callback runs inside this poll, which is what fills the optional before it is read. One
    // poll is enough only while no reply delay is set.
    backend.PollReplies();
    return *reply;
  }();
  for (const Json& chart : services::FlattenRows(Json::parse(list.json))) {
    if (chart["ChartName"] != name) continue;
    const Reply contents = backend.GetChartContents(std::to_string(chart["SelectedChartFileId"].get<int>()));
    return services::FlattenRows(Json::parse(contents.json));
  }
  return nullptr;
}

// The expected dates are counted from kTestStart, because the seed is laid out around the day of
// the first start.
TEST(BackendTest, AFirstStartSeedsTablesMailNoticesAndACouponAroundThatDay) {
  ServiceDriver game;
  game.SignInGuest("Nurse");
  auto& backend = game.backend();

  const Json seasons = FlatTable(backend, "EventSurgerySeason");
  ASSERT_TRUE(seasons.is_array());
  EXPECT_EQ(seasons[0]["Index"], 1);
  EXPECT_EQ(seasons[0]["StartDate"], LocalDay(-1));
  // The first 11 characters are the date and the separator after it, so the season must end in the
  // last second of the 27th day after the start.
  EXPECT_EQ(seasons[0]["EndDate"], kTestStart.Date().AddDays(27).ToString().substr(0, 11) + "23:59:59");
  const Json campaigns = FlatTable(backend, "DueDateReward");
  ASSERT_TRUE(campaigns.is_array());
  EXPECT_EQ(campaigns[0]["OS"], "AOS");
  EXPECT_EQ(campaigns[0]["Type_0"], "Gem");
  // These compare as text, which works as a comparison of times only while both sides share one
  // layout that sorts by date.
  EXPECT_LE(campaigns[0]["StartDate"].get<std::string>(), kTestStart.ToString());
  EXPECT_GT(campaigns[0]["EndDate"].get<std::string>(), kTestStart.ToString());

  const Json mail = ServiceDriver::Body(game.Await([&](auto done) { backend.GetPostList(10, done); }))["postList"];
  ASSERT_EQ(mail.size(), 3u);
  EXPECT_EQ(mail[0]["title"], "Welcome to the clinic!");
  EXPECT_EQ(mail[0]["items"][0]["item"]["Type"], "Gem");
  // Counts in the mail list are text, while those a coupon pays, further down, are numbers.
  EXPECT_EQ(mail[0]["items"][0]["itemCount"], "200");
  EXPECT_FALSE(mail[2].contains("items")) << "a letter without rewards";

  const Json notices =
      services::FlattenRows(ServiceDriver::Body(game.Await([&](auto done) { backend.GetNoticeList(done); })));
  ASSERT_EQ(notices.size(), 4u);
  const auto withImage =
      std::find_if(notices.begin(), notices.end(), [](const Json& n) { return n.contains("imageKey"); });
  ASSERT_NE(withImage, notices.end());
  // A key in a notice is of use only if the seeding also put the picture into the uploads folder.
  EXPECT_TRUE(std::filesystem::exists(game.dataFolder() / "uploads" / (*withImage)["imageKey"].get<std::string>()));
  EXPECT_TRUE(std::any_of(notices.begin(), notices.end(), [](const Json& n) { return n.contains("linkUrl"); }));

  const Reply coupon = game.Await([&](auto done) { backend.UseCoupon("PELLIDO-HELLO", done); });
  ASSERT_TRUE(coupon.isSuccess);
  EXPECT_EQ(ServiceDriver::Body(coupon)["itemObject"][0]["itemCount"], 300);
  const Reply again = game.Await([&](auto done) { backend.UseCoupon("PELLIDO-HELLO", done); });
  // A second use by the same player is a conflict, 409; a coupon used up by others gives 410
  // instead.
  EXPECT_EQ(again.statusCode, "409");

  // A later start keeps what the service holds.
  game.Relaunch();
  // Signing in without a name shows that the nickname comes back from the stored account.
  game.SignInGuest("");
  EXPECT_EQ(game.backend().UserNickName(), "Nurse");
  // Seeding again at the second start would have raised the count above three.
  EXPECT_EQ(
      ServiceDriver::Body(game.Await([&](auto done) { game.backend().GetPostList(10, done); }))["postList"].size(), 3u);
}

// Reads the seeded rows through the game's own table reader, so a column the game doesn't know, or
// a date it would not count as live, shows up here.
TEST(BackendTest, TheSeededServerTablesReadAsTheGameReadsThemAndAreLiveOnTheFirstDay) {
  ServiceDriver game;
  game.SignInGuest("Reader");
  const Json seasons = FlatTable(game.backend(), "EventSurgerySeason");
  ASSERT_TRUE(seasons.is_array());
  int liveSeasons = 0;
  for (const Json& row : seasons) {
    EXPECT_TRUE(tables::UnknownColumns<EventSurgerySeasonData>(row).empty()) << row.dump();
    const auto season = tables::ReadRow<EventSurgerySeasonData>(row, {"EventSurgerySeason", 0, ""});
    // The bool adds 0 or 1, so the sum counts the seasons live at the start. Exactly one may be,
    // while campaigns may overlap.
    liveSeasons += season.IsActiveSeason(kTestStart);
  }
  EXPECT_EQ(liveSeasons, 1);

  int liveCampaigns = 0;
  for (const Json& row : FlatTable(game.backend(), "DueDateReward")) {
    EXPECT_TRUE(tables::UnknownColumns<DueDateRewardData>(row).empty()) << row.dump();
    const auto reward = tables::ReadRow<DueDateRewardData>(row, {"DueDateReward", 0, ""});
    EXPECT_FALSE(reward.Rewards().empty());
    for (const Item& item : reward.Rewards()) EXPECT_GT(item.Amount, 0);
    // The end is exclusive: a campaign whose EndDate equals the start time would not count as
    // live.
    liveCampaigns += reward.OS == "AOS" && reward.StartDate <= kTestStart && kTestStart < reward.EndDate;
  }
  EXPECT_GE(liveCampaigns, 1);

  // Every reward in mail and coupons names an item, and every piece of equipment a row and a grade.
  const Json seed = Json::parse(Assets::Read("backend/seed.json"));
  const Json equipment = Json::parse(Assets::Read("DataTables/Equipment.json"));
  for (const char* section : {"mail", "coupons"}) {
    for (const Json& entry : seed[section]) {
      // ParseRewards takes text, so the parsed rewards are written out again before they go in.
      for (const services::Reward& reward : services::ParseRewards(entry["rewards"].dump())) {
        eItem type{};
        // Reward types are matched by the enumerator's name, so a misspelt type in the seed fails
        // here.
        EXPECT_TRUE(boost::describe::enum_from_string(reward.type.c_str(), type)) << reward.type;
        // Only equipment needs a grade above 0 and an index that exists in the equipment table.
        if (type != eItem::Equipment) continue;
        EXPECT_GT(reward.grade, 0);
        EXPECT_TRUE(std::any_of(equipment.begin(), equipment.end(), [&](const Json& row) {
          return row["Index"] == reward.index;
        })) << reward.index;
      }
    }
  }
}

// Follows one guest from the first sign-in through logout to withdrawal. The device file holds the
// secrets that lead back to the account, which is why its file mode and the service's stored bytes
// are both examined.
TEST(BackendTest, AGuestKeepsOneAccountWhoseIdStaysOutOfReachOfOthers) {
  ServiceDriver game;
  game.SignInGuest("");
  auto& backend = game.backend();
  EXPECT_TRUE(backend.UserNickName().empty()) << "a new account has no nickname yet";
  const std::string account = backend.UserInDate();
  ASSERT_FALSE(account.empty());

  EXPECT_TRUE(backend.CheckNicknameDuplication("Medic").isSuccess);
  ASSERT_TRUE(backend.CreateNickname("Medic").isSuccess);
  EXPECT_EQ(backend.UserNickName(), "Medic");
  const Reply taken = backend.CheckNicknameDuplication("Medic");
  EXPECT_EQ(taken.statusCode, "409");
  // Spaces around a name make it malformed, 400, as opposed to taken, 409.
  EXPECT_EQ(backend.CheckNicknameDuplication(" spaced ").statusCode, "400");

  struct stat info {};
  ASSERT_EQ(stat((game.dataFolder() / "device.json").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600) << "the guest id is the owner's alone";
  const Json device = Json::parse(std::ifstream(game.dataFolder() / "device.json"));
  std::string service;  // every byte that the service has written
  // SQLite may still hold recent writes in the write-ahead log, so searching the main file alone
  // could miss them.
  for (const char* file : {"backend.sqlite", "backend.sqlite-wal"}) {
    std::ifstream bytes(game.dataFolder() / file, std::ios::binary);
    service.append(std::istreambuf_iterator<char>(bytes), {});
  }
  // Proves that the search works: the account id must be found in these bytes, or not finding the
  // secrets below would mean nothing.
  ASSERT_NE(service.find(backend.UserInDate()), std::string::npos);
  for (const char* secret : {"guestId", "refreshToken"}) {
    ASSERT_FALSE(device[secret].get<std::string>().empty());
    EXPECT_EQ(service.find(device[secret].get<std::string>()), std::string::npos) << "the service keeps digests only";
  }

  // The same device signs in to the same account.
  ASSERT_TRUE(backend.Logout().isSuccess);
  EXPECT_TRUE(backend.UserInDate().empty());
  ASSERT_TRUE(backend.GuestLogin().isSuccess);
  EXPECT_EQ(backend.UserInDate(), account);

  // Withdrawal drops the account, its rows and the device's guest id.
  ASSERT_TRUE(backend.InsertRow("GameData", {}).isSuccess);
  ASSERT_TRUE(backend.WithdrawAccount().isSuccess);
  EXPECT_FALSE(backend.HasGuestId());
  ASSERT_TRUE(backend.GuestLogin().isSuccess);
  EXPECT_NE(backend.UserInDate(), account);
  EXPECT_TRUE(ServiceDriver::Body(backend.GetMyRows("GameData"))["rows"].empty());
  EXPECT_TRUE(backend.CheckNicknameDuplication("Medic").isSuccess) << "the name is free again";
}

TEST(BackendTest, AFederatedIdentityNeedsATokenFromTheProviderAndOwnsOneAccount) {
  ServiceDriver game;
  auto& backend = game.backend();
  // Initialize without a sign-in leaves the backend with no session, the state the first check
  // needs.
  ASSERT_TRUE(backend.Initialize().isSuccess);

  const Reply anonymous = backend.ChangeGuestToFederation("token", services::FederationType::Identity);
  EXPECT_EQ(anonymous.errorCode, "UndefinedParameterException");
  EXPECT_EQ(anonymous.message, "undefined access_token") << "a change needs a signed-in guest";

  const Reply forged = backend.AuthorizeFederation("e30.bm9wZQ", services::FederationType::Identity, "etc");
  EXPECT_EQ(forged.statusCode, "401");
  // The message is searched for single words, so its full wording may change as long as these stay
  // in it.
  EXPECT_NE(forged.message.find("bad"), std::string::npos);
  EXPECT_NE(forged.message.find("refreshToken"), std::string::npos);

  const std::string ann = game.TokenFor("Ann");
  ASSERT_TRUE(backend.AuthorizeFederation(ann, services::FederationType::Identity, "etc").isSuccess);
  const std::string annAccount = backend.UserInDate();
  ASSERT_TRUE(backend.Logout().isSuccess);

  // A guest who links to Ann's identity meets her account.
  game.SignInGuest("");
  // The token itself is valid, but its identity already owns an account, so linking is a conflict
  // and does not merge the two.
  const Reply duplicate = backend.ChangeGuestToFederation(ann, services::FederationType::Identity);
  EXPECT_EQ(duplicate.statusCode, "409");
  EXPECT_NE(duplicate.errorCode.find("DuplicatedParameterException"), std::string::npos);
  EXPECT_EQ(backend.ChangeGuestToFederation("nonsense", services::FederationType::Identity).message,
            "undefined federation_access_token is not valid");

  // Linking a new identity keeps the guest's account.
  const std::string guestAccount = backend.UserInDate();
  // The two refused attempts above leave the guest unlinked, so this first valid link still goes
  // through.
  ASSERT_TRUE(backend.ChangeGuestToFederation(game.TokenFor("Bo"), services::FederationType::Identity).isSuccess);
  EXPECT_EQ(backend.UserInDate(), guestAccount);
  const Reply twice = backend.ChangeGuestToFederation(game.TokenFor("Cy"), services::FederationType::Identity);
  EXPECT_EQ(twice.errorCode, "BadParameterException") << "the account is federated already";

  // Ann's identity still leads to her first account, so neither the guest's attempt to link it nor
  // the later links moved it.
  ASSERT_TRUE(backend.AuthorizeFederation(game.TokenFor("Ann"), services::FederationType::Identity, "").isSuccess);
  EXPECT_EQ(backend.UserInDate(), annAccount);
}

TEST(BackendTest, RowsBelongToTheSignedInPlayerAndCarryTimesToTheMillisecond) {
  ServiceDriver game;
  game.SignInGuest("Owner");
  auto& backend = game.backend();
  services::Columns columns;
  columns.Add("SaveData", R"({"Level":3})");
  const Reply inserted = backend.InsertRow("GameData", columns);
  ASSERT_TRUE(inserted.isSuccess);
  ASSERT_FALSE(inserted.inDate.empty());
  const std::string owner = backend.UserInDate();

  // The half second shows that updatedAt keeps fractions; a time cut to whole seconds would read
  // one second after the start and fail below.
  game.clock().Advance(TimeSpan::FromSeconds(1.5));
  columns.At("SaveData") = R"({"Level":4})";
  ASSERT_TRUE(backend.UpdateRow("GameData", inserted.inDate, owner, columns).isSuccess);
  const Json row = ServiceDriver::Body(backend.GetMyRows("GameData"))["rows"][0];
  // Columns come back wrapped in a type tag, so text is read under "S".
  EXPECT_EQ(row["SaveData"]["S"], R"({"Level":4})");
  EXPECT_EQ(row["inDate"]["S"], inserted.inDate);
  const std::string updatedAt = row["updatedAt"]["S"];
  EXPECT_EQ(DateTime::Parse(updatedAt, services::kServiceTimePattern), kTestStart.AddSeconds(1.5));

  // Another player can neither see nor write it, whatever owner they name.
  ASSERT_TRUE(backend.Logout().isSuccess);
  // Without this the next guest sign-in would return to the owner's account, and the checks below
  // would test nothing.
  backend.DeleteGuestId();
  game.SignInGuest("Intruder");
  EXPECT_TRUE(ServiceDriver::Body(backend.GetMyRows("GameData"))["rows"].empty());
  // Naming the true owner or oneself makes no difference: a row that exists but belongs to another
  // gives 403. Only an unknown row gives 404.
  EXPECT_EQ(backend.UpdateRow("GameData", inserted.inDate, owner, columns).statusCode, "403");
  EXPECT_EQ(backend.UpdateRow("GameData", inserted.inDate, backend.UserInDate(), columns).statusCode, "403");
  EXPECT_EQ(backend.UpdateRow("GameData", "no such row", backend.UserInDate(), columns).statusCode, "404");

  // Text that looks like SQL is only text.
  columns.At("SaveData") = "'); DROP TABLE rows; --";
  ASSERT_TRUE(backend.InsertRow("GameData", columns).isSuccess);
  // The intruder had no rows before, so the first row is the one just inserted, and its text must
  // return unchanged.
  EXPECT_EQ(ServiceDriver::Body(backend.GetMyRows("GameData"))["rows"][0]["SaveData"]["S"], columns.At("SaveData"));
}

// Pins down when work is done and when it is answered. Requests run in the order they were made,
// but their callbacks wait for PollReplies, so game code is never called back from inside a
// request.
TEST(BackendTest, RequestsTakeEffectInOrderAndAnswerOnlyInThePoll) {
  ServiceDriver game;
  game.SignInGuest("Orderly");
  auto& backend = game.backend();
  std::vector<std::string> answers;
  services::Columns columns;
  columns.Add("SaveData", "{}");
  backend.InsertRow("GameData", columns, [&](const Reply&) {
    answers.push_back("insert");
    // A request made while answering waits for the next poll.
    backend.GetMyRows("GameData", [&](const Reply&) { answers.push_back("late fetch"); });
  });
  backend.GetMyRows("GameData", [&](const Reply& reply) {
    answers.push_back("fetch " + std::to_string(ServiceDriver::Body(reply)["rows"].size()));
  });
  // A blocking call sees the asynchronous write made before it.
  EXPECT_EQ(ServiceDriver::Body(backend.GetMyRows("GameData"))["rows"].size(), 1u);
  EXPECT_TRUE(answers.empty());

  // The delay is set after the first two requests, which still answer in the next poll. The
  // notices pass over polls one and two and answer in the third.
  backend.SetReplyDelay(2);
  backend.GetNoticeList([&](const Reply&) { answers.push_back("notices"); });
  backend.PollReplies();
  EXPECT_EQ(answers, (std::vector<std::string>{"insert", "fetch 1"}));
  backend.PollReplies();
  EXPECT_EQ(answers.size(), 2u) << "the notices wait two more polls, and the late fetch behind them";
  backend.PollReplies();
  // The late fetch was made during the first poll, after the notices were asked for, so it comes
  // behind them in the third.
  EXPECT_EQ(answers, (std::vector<std::string>{"insert", "fetch 1", "notices", "late fetch"}));
}

TEST(BackendTest, TheSeamScriptsFailuresLostNetworkAClockGapAndServiceEvents) {
  ServiceDriver game;
  game.SignInGuest("Tester");
  auto& backend = game.backend();

  // The last argument is how many calls fail: two inserts give 500 and the third goes through.
  backend.FailNext(BackendRequest::InsertRow, Reply::Failure("500", "ServerErrorException", "boom"), 2);
  EXPECT_EQ(backend.InsertRow("GameData", {}).statusCode, "500");
  EXPECT_EQ(backend.InsertRow("GameData", {}).statusCode, "500");
  EXPECT_TRUE(backend.InsertRow("GameData", {}).isSuccess);
  // Scripted failures count as requests too, so two failed inserts and one good one make 3.
  EXPECT_EQ(backend.RequestCount(BackendRequest::InsertRow), 3);

  backend.SetReachable(false);
  EXPECT_FALSE(backend.IsReachable());
  EXPECT_TRUE(backend.GetServerTime().IsClientRequestFailError());
  backend.SetReachable(true);

  // Moves only the service's clock, 901 seconds behind the game's. The time request still succeeds
  // and reports the shifted time, but a login is refused over the gap between the two clocks.
  backend.SetServerClockOffset(TimeSpan::FromSeconds(-901));
  const std::string utc = ServiceDriver::Body(backend.GetServerTime())["utcTime"];
  EXPECT_EQ(DateTime::Parse(utc, services::kServiceTimePattern), kTestStart.AddSeconds(-901));
  const Reply lateClock = backend.GuestLogin();
  EXPECT_EQ(lateClock.statusCode, "401");
  EXPECT_EQ(lateClock.errorCode, "BadUnauthorizedException");
  EXPECT_EQ(lateClock.message, "bad client_date");
  // An empty span sets the service's clock level with the game's again.
  backend.SetServerClockOffset({});

  std::vector<services::ServiceEvent> events;
  backend.onServiceEvent.Connect([&](services::ServiceEvent event) { events.push_back(event); });
  backend.RaiseServiceEvent(services::ServiceEvent::OtherDeviceLogin);
  // Raising an event only queues it. The first PollErrors delivers it, and the second must not
  // deliver it again.
  EXPECT_TRUE(events.empty());
  backend.PollErrors();
  backend.PollErrors();
  EXPECT_EQ(events, std::vector{services::ServiceEvent::OtherDeviceLogin});
}

// Changes the store directly, beneath a backend that is already signed in, and expects its next
// request to notice. Each switch is undone before the next one is tried, so a refusal can have
// only one cause.
TEST(BackendTest, TheOperatorClosesTheServiceBlocksPlayersAndRaisesTheVersion) {
  ServiceDriver game;
  game.SignInGuest("Rascal");
  auto& backend = game.backend();
  auto& store = backend.store();
  std::vector<services::ServiceEvent> events;
  backend.onServiceEvent.Connect([&](services::ServiceEvent event) { events.push_back(event); });

  store.SetVersion("1.2.4", 2);
  const Json version = ServiceDriver::Body(backend.GetLatestVersion());
  EXPECT_EQ(version["version"], "1.2.4");
  // The type goes in as a number and comes back as text.
  EXPECT_EQ(version["type"], "2");

  store.SetMaintenance(true);
  EXPECT_TRUE(backend.GetServerTime().IsMaintenanceError());
  backend.PollErrors();
  EXPECT_TRUE(events.empty()) << "a status check is not a session's request";
  // Unlike the status check, this request belongs to the session, so it also queues the
  // Maintenance event that the next PollErrors delivers.
  EXPECT_TRUE(backend.InsertRow("GameData", {}).IsMaintenanceError());
  backend.PollErrors();
  EXPECT_EQ(events, std::vector{services::ServiceEvent::Maintenance});
  store.SetMaintenance(false);

  ASSERT_TRUE(store.SetAccountBlocked("Rascal", true));
  const Reply blocked = backend.InsertRow("GameData", {});
  EXPECT_EQ(blocked.statusCode, "403");
  EXPECT_EQ(blocked.errorCode, "ForbiddenException");
  for (const char* word : {"Forbidden", "blocked", "user"}) EXPECT_NE(blocked.message.find(word), std::string::npos);
  ASSERT_TRUE(backend.Logout().isSuccess);
  // A blocked player gets the same message at login as in the middle of a session.
  EXPECT_EQ(backend.GuestLogin().message, blocked.message);
  // With the account still blocked, the login below would be refused for the account and say
  // nothing about the device.
  store.SetAccountBlocked("Rascal", false);

  store.SetDeviceBlocked(backend.deviceId(), true);
  const Reply device = backend.GuestLogin();
  EXPECT_TRUE(device.IsDeviceBlockError());
  for (const char* word : {"blocked", "device"}) EXPECT_NE(device.message.find(word), std::string::npos);
  EXPECT_TRUE(backend.GetServerTime().isSuccess) << "the status check still answers";
}

TEST(BackendTest, MailPaysOnceToItsRecipientWhileItLasts) {
  ServiceDriver game;
  game.SignInGuest("Postie");
  auto& backend = game.backend();
  auto& store = backend.store();
  // Reads the clock at each call, so the time stays right after the clock is advanced.
  const auto now = [&] { return game.clock().UtcNow(); };
  const auto list = [&] {
    return ServiceDriver::Body(game.Await([&](auto done) { backend.GetPostList(10, done); }))["postList"];
  };
  // The recipient is given by nickname, and the returned id is what ReceivePost takes.
  const std::string mine =
      store.SendMail({.title = "For you", .content = "", .rewards = {{"Gold", 50}}, .recipient = "Postie"}, now());
  store.SendMail({.title = "Soon gone", .content = "", .rewards = {{"Gem", 5}}, .lifetime = TimeSpan::FromHours(1)},
                 now());
  // Three seeded letters and the two just sent make 5.
  EXPECT_EQ(list().size(), 5u);
  // Both were sent at the same clock time, yet the later one must be listed first.
  EXPECT_EQ(list()[0]["title"], "Soon gone");
  EXPECT_EQ(ServiceDriver::Body(game.Await([&](auto done) { backend.GetPostList(2, done); }))["postList"].size(), 2u);

  const Reply received = game.Await([&](auto done) { backend.ReceivePost(mine, done); });
  ASSERT_TRUE(received.isSuccess);
  // A reward given only a type and an amount gets "0" for Index and Grade, as text, while the
  // count is a number.
  EXPECT_EQ(ServiceDriver::Body(received)["postItems"],
            Json::parse(R"([{"item": {"Type": "Gold", "Index": "0", "Grade": "0"}, "itemCount": 50}])"));
  EXPECT_EQ(game.Await([&](auto done) { backend.ReceivePost(mine, done); }).statusCode, "404");

  game.clock().Advance(TimeSpan::FromHours(2));
  // Of the 5, one was received and one outlived its hour, which leaves the seeded 3.
  EXPECT_EQ(list().size(), 3u) << "the short-lived mail expired";
  const Json all = ServiceDriver::Body(game.Await([&](auto done) { backend.ReceiveAllPosts(done); }))["postItems"];
  // The answer has one entry for each mail, so a letter without rewards still takes a place, as an
  // empty one.
  ASSERT_EQ(all.size(), 3u);
  EXPECT_TRUE(all[2].empty()) << "the letter pays nothing";
  EXPECT_TRUE(list().empty());
  EXPECT_TRUE(ServiceDriver::Body(game.Await([&](auto done) { backend.ReceiveAllPosts(done); }))["postItems"].empty());

  // Another player never sees mail sent to Postie.
  ASSERT_TRUE(backend.Logout().isSuccess);
  backend.DeleteGuestId();
  game.SignInGuest("Other");
  // Postie received these same three, so receiving is kept per player and does not use up mail
  // meant for all.
  EXPECT_EQ(list().size(), 3u);
  // Another player's mail is answered as if it did not exist, with the same 404 as mail already
  // received.
  EXPECT_EQ(game.Await([&](auto done) { backend.ReceivePost(mine, done); }).statusCode, "404");
}

TEST(BackendTest, CouponsAndLogsKeepTheirLimits) {
  ServiceDriver game;
  game.SignInGuest("First");
  auto& backend = game.backend();
  auto& store = backend.store();
  ASSERT_TRUE(store.AddCoupon({.code = "ONCE", .rewards = {{"Gem", 1}}, .maxUses = 1}, game.clock().UtcNow()));
  // A code can be added only once; the second attempt returns false and does not replace the
  // rewards.
  EXPECT_FALSE(store.AddCoupon({.code = "ONCE", .rewards = {{"Gem", 9}}}, game.clock().UtcNow()));
  EXPECT_TRUE(game.Await([&](auto done) { backend.UseCoupon("ONCE", done); }).isSuccess);
  // Codes are case-sensitive, so this one is unknown, 404, and not already used.
  EXPECT_EQ(game.Await([&](auto done) { backend.UseCoupon("once", done); }).statusCode, "404");

  ASSERT_TRUE(backend.Logout().isSuccess);
  backend.DeleteGuestId();
  game.SignInGuest("Second");
  // The limit of one use counts across players: this player never used the code, but First spent
  // it, hence 410.
  EXPECT_EQ(game.Await([&](auto done) { backend.UseCoupon("ONCE", done); }).statusCode, "410");

  services::Columns columns;
  columns.Add("SaveData", "{}");
  // Asks for 500 days, which the service cuts down to 90.
  ASSERT_TRUE(backend.InsertLog("BackupDataOnAccountChanged", columns, 500).isSuccess);
  // Reads the table directly to see the stored expiry. The clock has not moved in this test, so
  // the date must be kTestStart plus 90 days.
  SQLite::Statement kept(store.db(), "SELECT expires_at FROM logs");
  ASSERT_TRUE(kept.executeStep());
  EXPECT_EQ(DateTime::Parse(kept.getColumn(0).getString(), services::kServiceTimePattern), kTestStart.AddDays(90))
      << "at most 90 days";
}

}  // namespace
}  // namespace pellido
