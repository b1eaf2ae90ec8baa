/*
 * Runs the game's own managers against the services of this machine rather than scripted answers.
 * The first test feeds real backend failures to the game's classifiers; the others start a whole
 * Game, go through its sign-in screens to the main scene, and then look both at what the managers
 * hold and at what the services logged. RunUntil carries the waiting, since answers arrive over
 * several frames. The casts to Local types rely on the Platform() slots holding those types.
 */
#include "backend/backend_callback_state.h"
#include "backend/backend_manager.h"
#include "backend/crash_report_manager.h"
#include "backend/notification_manager.h"
#include "backend/sdk_manager.h"
#include "backend/store_review_manager.h"
#include "backend/user_manager.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/event_data.h"
#include "foundation/data/meta_data.h"
#include "services/adverts/local_adverts.h"
#include "services/analytics/local_sinks.h"
#include "services/backend/local_backend.h"
#include "services/identity/local_identity.h"
#include "services/notifications/local_notifications.h"
#include "services/platform.h"
#include "services/review/local_review.h"
#include "services/service_fixture.h"
#include "support/game.h"

namespace pellido {
namespace {

using Quenda::Backend::BackendCallbackState;
using Quenda::Backend::BackendManager;
using Quenda::Backend::NoticePayload;
using services::FederationType;

// What the game's classifiers make of what the embedded service really answers.
TEST(RealServicesTest, TheServiceFailsInWordsThatTheGameClassifies) {
  ServiceDriver game;
  auto& backend = game.backend();
  auto& store = backend.store();
  ASSERT_TRUE(backend.Initialize().isSuccess);

  EXPECT_EQ(Quenda::Backend::ClassifyFederatedLogin(
                backend.AuthorizeFederation("forged.token", FederationType::Identity, "etc")),
            BackendCallbackState::BadRefreshToken);
  // Nobody is signed in, as the login above failed, so even a good token for Ann cannot be
  // attached to an account.
  EXPECT_EQ(Quenda::Backend::ClassifyAccountChange(
                backend.ChangeGuestToFederation(game.TokenFor("Ann"), FederationType::Identity)),
            BackendCallbackState::CustomLoginRequired);

  game.SignInGuest("Guest");
  // Now a guest is signed in, and it is the token itself that gets refused. The same call fails
  // for a different reason than before, and the classifier must keep the two apart.
  EXPECT_EQ(Quenda::Backend::ClassifyAccountChange(backend.ChangeGuestToFederation("forged", FederationType::Identity)),
            BackendCallbackState::TokenNotValid);
  ASSERT_TRUE(backend.Logout().isSuccess);
  // This gives Ann an account of her own. The guest who returns two lines on then finds her
  // identity taken, while Bo's is still free.
  ASSERT_TRUE(backend.AuthorizeFederation(game.TokenFor("Ann"), FederationType::Identity, "etc").isSuccess);
  ASSERT_TRUE(backend.Logout().isSuccess);
  ASSERT_TRUE(backend.GuestLogin().isSuccess);
  EXPECT_EQ(Quenda::Backend::ClassifyAccountChange(
                backend.ChangeGuestToFederation(game.TokenFor("Ann"), FederationType::Identity)),
            BackendCallbackState::DuplicatedFederationId);
  ASSERT_TRUE(backend.ChangeGuestToFederation(game.TokenFor("Bo"), FederationType::Identity).isSuccess);
  // The guest became Bo's account on the line above. Cy's token is good and unused, so what is
  // refused is a second change of the same account.
  EXPECT_EQ(Quenda::Backend::ClassifyAccountChange(
                backend.ChangeGuestToFederation(game.TokenFor("Cy"), FederationType::Identity)),
            BackendCallbackState::AlreadyChangedToFederation);
  ASSERT_TRUE(backend.Logout().isSuccess);

  // The account is still called "Guest" after its change to a federated one, so blocking that name
  // is what stops Bo's sign-in.
  store.SetAccountBlocked("Guest", true);
  EXPECT_EQ(Quenda::Backend::ClassifyFederatedLogin(
                backend.AuthorizeFederation(game.TokenFor("Bo"), FederationType::Identity, "")),
            BackendCallbackState::BlockedUser);
  store.SetAccountBlocked("Guest", false);
  // A condition is lifted again before the next is set; a block left standing could answer in
  // place of the failure that the next check wants.
  store.SetDeviceBlocked(backend.deviceId(), true);
  EXPECT_EQ(Quenda::Backend::ClassifyGuestLogin(backend.GuestLogin()), BackendCallbackState::BlockedDevice);
  store.SetDeviceBlocked(backend.deviceId(), false);

  // Only the server's clock moves, by 20 minutes, and the game reads the gap as a device whose
  // time was changed. The empty braces further down put the offset back to zero.
  backend.SetServerClockOffset(TimeSpan::FromMinutes(20));
  EXPECT_EQ(Quenda::Backend::ClassifyFederatedLogin(
                backend.AuthorizeFederation(game.TokenFor("Bo"), FederationType::Identity, "")),
            BackendCallbackState::DeviceTimeManipulated);
  backend.SetServerClockOffset({});

  store.SetMaintenance(true);
  EXPECT_EQ(Quenda::Backend::ClassifyCommon(backend.GetServerTime()), BackendCallbackState::ServerClosed);
  store.SetMaintenance(false);
  // Maintenance is an answer from the server, an unreachable server gives none, and the same call
  // has to be classified differently for the two.
  backend.SetReachable(false);
  EXPECT_EQ(Quenda::Backend::ClassifyCommon(backend.GetServerTime()), BackendCallbackState::ClientRequestFailed);
}

// A fresh game's first guest, as far as the main scene.
void StartAsGuest(Game& game) {
  // A tap waits until its target can be tapped, because the scenes and the confirmation dialog
  // take a number of frames to appear.
  game.RunUntil([&] { return game.CanTap("GuestLogin"); });
  game.Tap("GuestLogin");
  game.RunUntil([&] { return game.CanTap("Confirm/Ok"); });
  game.Tap("Confirm/Ok");
  game.RunUntil(InMainScene);
}

// The whole start of a fresh game on the services of this machine: the seeded mail, notices and tables arrive.
TEST(RealServicesTest, AFirstGuestReceivesTheSeededMailNoticesAndTables) {
  Game game;
  StartAsGuest(game);
  BackendManager& manager = *BackendManager::Instance();
  // Reaching the main scene does not mean the notices are in, so the test waits for the full count
  // before it looks at them.
  game.RunUntil([&] { return manager.FetchedNotices.size() == 4; });

  ASSERT_EQ(manager.FetchedMails.size(), 3u);
  EXPECT_EQ(manager.FetchedMails[0]->Title, "Welcome to the clinic!");
  ASSERT_TRUE(manager.FetchedMails[0]->Rewards);
  EXPECT_EQ(manager.FetchedMails[0]->Rewards->size(), 3u);
  // A letter has no reward list at all, as opposed to an empty one, so code that shows mail must
  // check Rewards before using it.
  EXPECT_FALSE(manager.FetchedMails[2]->Rewards) << "a letter";
  EXPECT_TRUE(std::any_of(manager.FetchedNotices.begin(), manager.FetchedNotices.end(),
                          [](const NoticePayload& notice) { return notice.Texture && notice.Texture->width > 0; }))
      << "the picture came from the uploads";
  ASSERT_TRUE(manager.DueDateRewardData && manager.EventSurgerySeason);
  EXPECT_TRUE(manager.EventSurgerySeason->Find(1)->IsActiveSeason(kTestStart));
  EXPECT_EQ(manager.DueDateRewardData->Find(1)->OS, "AOS");

  // The next start signs the same guest in without asking.
  const std::string nickname = Quenda::Auth::UserManager::Instance()->MemberID;
  game.Relaunch();
  game.RunUntil(InMainScene);
  EXPECT_EQ(Quenda::Auth::UserManager::Instance()->MemberID, nickname);
}

// The tables are read once a process, so a later fetch, as a new sign-in makes, refills the server tables they hold.
TEST(RealServicesTest, ALaterFetchRefillsTheServerTablesTheGameHolds) {
  Game game;
  StartAsGuest(game);
  auto& backend = static_cast<services::LocalBackend&>(*services::Platform().backend);
  // The seeded row 1 says "AOS", as the test above checks. The new row keeps the index and says
  // "IOS", so a table that was not refilled is told from one that was.
  backend.store().LoadTable("DueDateReward", "Gifts",
                            R"([{"Index": 1, "OS": "IOS", "StartDate": "2030-05-01T00:00:00",
                                 "EndDate": "2030-06-01T00:00:00", "Type_0": "Gem", "Amount_0": 5, "Index_0": 0,
                                 "Grade_0": 1}])");
  // Three states are needed: no answer yet, fetched, and failed. The wait ends on either answer,
  // and the assertion after it sorts out failure.
  std::optional<bool> fetched;
  BackendManager::Instance()->FetchAndUpdateChart([&](bool success) { fetched = success; });
  game.RunUntil([&] { return fetched.has_value(); });
  ASSERT_TRUE(*fetched);
  // The row is looked up after the fetch, and through DataManager, because the point is that the
  // table the game already holds has changed and not just the manager's copy.
  const DueDateRewardData* gift = DataManager::getInstance()._DicDueDateRewardData->Find(1);
  ASSERT_TRUE(gift);
  EXPECT_EQ(gift->OS, "IOS");
}

// An identity chosen in the picker gets its own account, and is remembered.
TEST(RealServicesTest, AFederatedPlayerSignsInThroughThePicker) {
  Game game;
  game.RunUntil([&] { return game.CanTap("FederatedLogin"); });
  game.Tap("FederatedLogin");
  game.RunUntil([&] { return game.CanTap("IdentityPicker/Card/Add"); });
  // The new-account field is tapped first so that the typed name goes into it; "Add" then both
  // creates the identity and signs in with it.
  game.Tap("IdentityPicker/Card/NewAccount");
  game.Type("Dr Ada");
  game.Tap("IdentityPicker/Card/Add");
  game.RunUntil(InMainScene);
  const auto& users = *Quenda::Auth::UserManager::Instance();
  EXPECT_FALSE(users.IsGuest());
  const std::string nickname = users.MemberID;
  ASSERT_FALSE(nickname.empty());

  // No taps follow the relaunch, so the main scene can be reached only if the game signs in by
  // itself. The equal nickname shows that it is the same account and not a new one.
  game.Relaunch();
  game.RunUntil(InMainScene);
  EXPECT_FALSE(game.IsShown("IdentityPicker")) << "a silent sign-in";
  EXPECT_EQ(Quenda::Auth::UserManager::Instance()->MemberID, nickname);
}

// What the start reports lands in the data folder's logs, and each category keeps one pending reminder.
TEST(RealServicesTest, TheStartIsRecordedLocallyAndRemindersReplaceEachOther) {
  Game game;
  StartAsGuest(game);
  auto& analytics = static_cast<services::LocalGameAnalytics&>(*services::Platform().gameAnalytics);
  EXPECT_TRUE(analytics.IsInitialized());
  // value() gives an empty text for a record without an id, where a plain lookup would not do for
  // logs of mixed records.
  EXPECT_TRUE(std::any_of(analytics.log.records().begin(), analytics.log.records().end(), [](const std::string& line) {
    return Json::parse(line).value("id", "") == "Loading:Start";
  }));
  EXPECT_TRUE(std::filesystem::file_size(game.dataFolder() / "game_analytics.jsonl") > 0);
  EXPECT_TRUE(CrashReportManager::getInstance().IsInitialized());
  EXPECT_EQ(static_cast<services::LocalCrashReporter&>(*services::Platform().crash).userId(),
            Quenda::Auth::UserManager::Instance()->MemberID);

  auto& reminders = static_cast<services::LocalNotifications&>(*services::Platform().notifications);
  reminders.showsOnDesktop = false;
  // The second call replaces the first, moving the reminder from 600 to 300 seconds. Running 301
  // seconds passes the new time but not the old, so the delivery below can only be the
  // replacement's.
  NotificationManager::getInstance().RegisterEnergyNotification(600);
  game.Step(2);
  NotificationManager::getInstance().RegisterEnergyNotification(300);
  game.Step(2);
  const auto energy = [&] {
    std::vector<services::PendingNotification> found;
    // The list is filtered by category because the start of the game may have left reminders of
    // other kinds pending.
    for (const auto& each : reminders.pending())
      if (each.content.categoryId == "notification.category.energy.full") found.push_back(each);
    return found;
  };
  ASSERT_EQ(energy().size(), 1u);
  EXPECT_EQ(energy()[0].content.smallIcon, "ic_pellido");
  game.RunFor(301);
  EXPECT_TRUE(energy().empty());
  // One delivery in the whole log: the replaced reminder was neither delivered early nor counted
  // on being replaced.
  EXPECT_EQ(reminders.log.Count("delivered"), 1);
}

// The store's review prompt over the lobby: one request, one prompt, and the rating stays with the store.
TEST(RealServicesTest, TheReviewPromptOpensOverTheGameAndCloses) {
  Game game;
  StartAsGuest(game);
  StoreReviewManager::getInstance().RequestReview();
  game.RunUntil([&] { return game.CanTap("ReviewPrompt/Card/Stars/Star5"); });
  game.Tap("ReviewPrompt/Card/Stars/Star5");
  game.Tap("ReviewPrompt/Card/Submit");
  // A few frames let the prompt close and its answer travel back to the game before the scene is
  // checked.
  game.Step(3);
  EXPECT_FALSE(game.IsShown("ReviewPrompt"));
  const auto& review = static_cast<services::LocalReview&>(*services::Platform().review);
  EXPECT_EQ(Json::parse(review.log.records().back())["stars"], 5);
}

// The house advert behind the game's advert request: watched to the end it pays, closed early it does not.
TEST(RealServicesTest, TheHouseAdvertPaysOnlyWhenWatchedToTheEnd) {
  Game game;
  StartAsGuest(game);
  std::vector<std::string> calls;
  const auto show = [&] {
    // The three callbacks write into one list, so the checks cover their order as well as which of
    // them ran. The step after the call lets the advert open.
    SDKManager::getInstance().ShowVideo([&] { calls.push_back("success"); }, [&] { calls.push_back("fail"); },
                                        [&] { calls.push_back("ended"); });
    game.Step();
  };

  show();
  ASSERT_TRUE(game.IsShown("Advert"));
  // 0.1 seconds past the play time the reward is due, and closing then completes the show:
  // "success" comes before "ended".
  game.RunFor(services::LocalAdverts::kPlaySeconds + 0.1f);
  game.Tap("Advert/Close");
  game.Step();
  EXPECT_EQ(calls, (std::vector<std::string>{"success", "ended"}));

  calls.clear();
  show();
  game.RunFor(1);
  game.Tap("Advert/Close");
  game.Step();
  // Closing after one second gives "ended" without "success" and also without "fail". A caller
  // must therefore not wait for one of those two to know that the advert is over.
  EXPECT_EQ(calls, std::vector<std::string>{"ended"});
  EXPECT_FALSE(game.IsShown("Advert"));
}

}  // namespace
}  // namespace pellido
