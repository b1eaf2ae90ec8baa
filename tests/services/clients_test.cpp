/*
 * Drives the sign-in picker, adverts, review prompt, reminders and log sinks by hand, one frame at
 * a time. A request returns before its answer: the answer lands in a variable that a lambda
 * captured by reference, usually after the next game.Step(), so the tests clear that variable,
 * call, step and then check. Time comes from a clock the test advances, from frames run, or, for
 * background reminders, from the system clock. What a service did out of the caller's sight is
 * read back from its log as JSON.
 */
#include <fstream>
#include <thread>

#include "services/adverts/local_adverts.h"
#include "services/analytics/local_sinks.h"
#include "services/notifications/local_notifications.h"
#include "services/review/local_review.h"
#include "services/service_fixture.h"
#include "services/system_ui.h"

namespace pellido {
namespace {

using services::IdentityResult;

TEST(IdentityTest, ThePickerSignsAPersonInWithATokenThatTheBackendTrusts) {
  ServiceDriver game;
  auto& identity = game.identity();
  // An empty optional means "not answered yet", which a default-made result could not tell apart
  // from an answer. The lambda below overwrites it whenever an answer comes, so it is reset before
  // a new question; otherwise a leftover answer could satisfy the checks.
  std::optional<IdentityResult> result;
  const auto keep = [&](const IdentityResult& answer) { result = answer; };

  identity.SignInSilently(keep);
  EXPECT_FALSE(result) << "answered inside the call";
  game.Step();
  ASSERT_TRUE(result);
  EXPECT_EQ(result->status, IdentityResult::Status::Faulted);
  // Nobody has signed in on this fresh driver, so the silent way has no account to use and says
  // that the picker is needed. at() throws on an empty error list, where [] would read past its
  // end.
  EXPECT_EQ(result->errors.at(0).status, services::IdentityClient::kSignInRequired);

  result.reset();
  identity.SignIn(keep);
  game.Step();
  game.Tap("IdentityPicker/Card/NewAccount");
  game.Type("Dr Ada");
  game.Tap("IdentityPicker/Card/Add");
  game.Step();
  ASSERT_TRUE(result);
  ASSERT_EQ(result->status, IdentityResult::Status::Succeeded);
  EXPECT_EQ(result->user.displayName, "Dr Ada");
  EXPECT_FALSE(game.IsShown("IdentityPicker"));
  const std::string ada = result->user.userId;
  // Verify answers the user id when the token was made for the client id given, and an empty
  // optional otherwise. The pair of checks shows that the audience counts, not just a well-formed
  // token.
  EXPECT_EQ(identity.Verify(result->user.idToken, services::GetSettings().webClientId), ada);
  EXPECT_FALSE(identity.Verify(result->user.idToken, "another client"));
  // The backend is initialised before it is handed the token. It must accept the very text that
  // the picker issued, so a change to the token format has to be made on both sides.
  ASSERT_TRUE(game.backend().Initialize().isSuccess);
  EXPECT_TRUE(game.backend().AuthorizeFederation(result->user.idToken, {}, "etc").isSuccess);

  // The device remembers Ada until she signs out.
  result.reset();
  identity.SignInSilently(keep);
  game.Step();
  EXPECT_EQ(result->user.userId, ada);
  // No real waiting: the driver's clock jumps 61 minutes, and the same check that passed with this
  // client id above now fails.
  game.clock().Advance(TimeSpan::FromMinutes(61));
  EXPECT_FALSE(identity.Verify(result->user.idToken, services::GetSettings().webClientId)) << "tokens expire";

  // The picker lists her; cancelling answers so.
  result.reset();
  identity.SignIn(keep);
  game.Step();
  EXPECT_EQ(game.TextOf("IdentityPicker/Card/Account1"), "Dr Ada");
  game.Tap("IdentityPicker/Card/Cancel");
  game.Step();
  EXPECT_EQ(result->status, IdentityResult::Status::Cancelled);

  // Back belongs to the picker while it is up.
  result.reset();
  identity.SignIn(keep);
  game.Step();
  EXPECT_TRUE(services::system_ui::IsOverlayOpen());
  game.Back();
  game.Step();
  EXPECT_EQ(result->status, IdentityResult::Status::Cancelled);
  EXPECT_FALSE(services::system_ui::IsOverlayOpen());

  // Signing out ends the silent sign-in but does not empty the picker's list: the steps below find
  // her again as Account1, with the same user id as before.
  identity.SignOut();
  result.reset();
  identity.SignInSilently(keep);
  game.Step();
  EXPECT_EQ(result->status, IdentityResult::Status::Faulted);

  // A choice from the list signs in the same person.
  result.reset();
  identity.SignIn(keep);
  game.Step();
  game.Tap("IdentityPicker/Card/Account1");
  game.Step();
  EXPECT_EQ(result->user.userId, ada);
}

TEST(AdvertTest, AnAdvertPlaysOnRealTimeAndPaysOnlyWhenItRunsToTheEnd) {
  ServiceDriver game;
  services::LocalAdverts adverts("Test house advert");
  std::vector<std::string> events;
  adverts.onOpened.Connect([&] { events.push_back("opened"); });
  adverts.onRewarded.Connect([&](const std::string& placement) { events.push_back("rewarded " + placement); });
  adverts.onClosed.Connect([&] { events.push_back("closed"); });
  adverts.onShowFailed.Connect([&](const std::string& error) { events.push_back("failed " + error); });
  double revenue = 0;
  std::string advertName;
  // The handler copies what it needs out of the pointer while the call lasts and keeps no pointer.
  // Revenue is summed, so it covers all shows so far.
  adverts.onImpressionDataReady.Connect([&](const services::ImpressionData* data) {
    revenue += data->revenue;
    advertName = data->instanceName;
  });
  ASSERT_TRUE(adverts.IsRewardedVideoAvailable());

  // A frozen run does not hold it.
  Time().scale = 1e-8f;
  // Showing is a request too: "opened" comes with the next step, not inside the call. At a scale
  // of 1e-8 a thousand seconds of frames add only 0.00001 seconds of scaled time, so an advert
  // that counted scaled time would not reach its end below.
  adverts.ShowRewardedVideo("revive");
  EXPECT_TRUE(events.empty());
  game.Step();
  EXPECT_EQ(events, std::vector<std::string>{"opened"});
  EXPECT_GT(revenue, 0);
  EXPECT_EQ(advertName, "Test house advert");
  EXPECT_TRUE(game.IsShown("Advert/Picture"));
  // The two runs bracket the end of the advert. 0.2 seconds before it, "opened" is still the only
  // event; another 0.3 seconds lead to 0.1 past it, and the reward has come. The reward does not
  // wait for the close button.
  game.RunFor(services::LocalAdverts::kPlaySeconds - 0.2f);
  EXPECT_EQ(events.size(), 1u);
  game.RunFor(0.3f);
  EXPECT_EQ(events.back(), "rewarded revive");
  game.Tap("Advert/Close");
  EXPECT_EQ(events.back(), "closed");
  EXPECT_FALSE(game.IsShown("Advert"));

  // Closed early, it pays nothing; the next one is ready by then.
  events.clear();
  ASSERT_TRUE(adverts.IsRewardedVideoAvailable());
  adverts.ShowRewardedVideo("gems");
  game.RunFor(1);
  game.Tap("Advert/Close");
  EXPECT_EQ(events, (std::vector<std::string>{"opened", "closed"}));

  events.clear();
  adverts.ShowRewardedVideo("gems");
  // FinishNow plays the whole sequence inside the call, which is why no step stands between it and
  // the check, and the order stays opened, rewarded, closed.
  adverts.FinishNow();
  EXPECT_EQ(events, (std::vector<std::string>{"opened", "rewarded gems", "closed"}));

  // Without fill there is nothing to load after this one.
  events.clear();
  // Both switches are set before the show, as they shape its outcome: it fails with the given
  // text, and no further advert is loaded afterwards. A failed show still sends "closed", though
  // "opened" was not sent, so a listener may rely on "closed" to resume.
  adverts.SetFill(false);
  adverts.FailNextShow("no network");
  adverts.ShowRewardedVideo("gems");
  game.Step();
  EXPECT_EQ(events, (std::vector<std::string>{"failed no network", "closed"}));
  EXPECT_FALSE(adverts.IsRewardedVideoAvailable());
  adverts.ShowRewardedVideo("gems");
  game.Step();
  EXPECT_FALSE(adverts.IsShowing());
}

TEST(ReviewTest, ThePromptTakesARatingAndTellsTheGameOnlyThatItEnded) {
  ServiceDriver game;
  services::LocalReview review(game.dataFolder() / "reviews.jsonl");
  services::ReviewInfo info;
  // It starts as an error so that the check for NoError can pass only if the callback really ran.
  services::ReviewErrorCode requested = services::ReviewErrorCode::ErrorRequestingFlow;
  review.RequestReviewFlow([&](services::ReviewErrorCode code, services::ReviewInfo answer) {
    requested = code;
    info = answer;
  });
  game.Step();
  ASSERT_EQ(requested, services::ReviewErrorCode::NoError);

  std::optional<services::ReviewErrorCode> launched;
  // The info from the answered request is what entitles the launch; it is spent by this one use,
  // as the second launch below shows.
  review.LaunchReviewFlow(info, [&](services::ReviewErrorCode code) { launched = code; });
  game.Step();
  ASSERT_TRUE(review.IsPromptOpen());
  EXPECT_FALSE(Scenes().FindByName("ReviewPrompt/Card/Submit")->IsInteractable()) << "no stars chosen yet";
  game.Tap("ReviewPrompt/Card/Stars/Star4");
  game.Tap("ReviewPrompt/Card/Submit");
  game.Step();
  // The caller learns NoError and nothing about the stars. The 4 is found only in the review log.
  EXPECT_EQ(launched, services::ReviewErrorCode::NoError);
  EXPECT_FALSE(review.IsPromptOpen());
  EXPECT_EQ(Json::parse(review.log.records().back())["stars"], 4);

  launched.reset();
  review.LaunchReviewFlow(info, [&](services::ReviewErrorCode code) { launched = code; });
  game.Step();
  EXPECT_EQ(launched, services::ReviewErrorCode::NoActiveRequest) << "one request serves one launch";

  // Back means "not now".
  launched.reset();
  review.RequestReviewFlow([&](services::ReviewErrorCode, services::ReviewInfo answer) {
    // The launch is made from inside the request's own callback, so two steps are needed: one to
    // deliver the request's answer, one to bring up the prompt. Dismissing it also answers
    // NoError; just the log tells the two endings apart.
    review.LaunchReviewFlow(answer, [&](services::ReviewErrorCode code) { launched = code; });
  });
  game.Step(2);
  game.Back();
  game.Step();
  EXPECT_EQ(launched, services::ReviewErrorCode::NoError);
  EXPECT_EQ(Json::parse(review.log.records().back())["event"], "dismissed");
}

TEST(NotificationTest, ThePendingListIsTakenWhenAskedAndRemindersFallDueOnTheClock) {
  ServiceDriver game;
  services::LocalNotifications notifications(game.sharedClock(), game.dataFolder() / "icons",
                                             game.dataFolder() / "notifications.jsonl", "Tester");
  notifications.showsOnDesktop = false;
  const services::NotificationContent energy{"Full", "Ready, Ann", "notification.category.energy.full", "ic_pellido"};
  const int first = notifications.Schedule(energy, TimeSpan::FromMinutes(10));

  std::vector<services::PendingNotification> seen;
  // The list is fixed at the moment of asking and handed over on the step. The second reminder is
  // scheduled in between, so a list built at delivery would hold two entries.
  notifications.GetPending([&](const auto& pending) { seen = pending; });
  // The reminder that replaces it is not in the list that was asked for.
  const int second = notifications.Schedule(energy, TimeSpan::FromMinutes(20));
  game.Step();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].id, first);
  EXPECT_EQ(seen[0].content.body, "Ready, Ann");
  notifications.Cancel(first);
  ASSERT_EQ(notifications.pending().size(), 1u);
  EXPECT_EQ(notifications.pending()[0].id, second);

  // With the first reminder cancelled, the second is due 20 minutes after it was scheduled: 19
  // minutes are too few, 19 + 2 = 21 are enough. Moving the clock is followed by a step, which
  // does the delivery.
  game.clock().Advance(TimeSpan::FromMinutes(19));
  game.Step();
  EXPECT_EQ(notifications.log.Count("delivered"), 0);
  game.clock().Advance(TimeSpan::FromMinutes(2));
  game.Step();
  EXPECT_EQ(notifications.log.Count("delivered"), 1);
  EXPECT_TRUE(notifications.pending().empty());
}

TEST(NotificationTest, AReminderFallsDueWhileNoFramesRun) {
  ServiceDriver game;
  // Here the reminders get the system clock, because without frames or a test moving it the
  // driver's clock would not bring the 0.2 seconds to an end.
  services::LocalNotifications notifications(std::make_shared<SystemClock>(), game.dataFolder() / "icons",
                                             game.dataFolder() / "notifications.jsonl", "Tester");
  notifications.showsOnDesktop = false;
  notifications.DeliverInBackground();
  notifications.Schedule({"Full", "Ready", "notification.category.energy.full", "ic_pellido"},
                         TimeSpan::FromSeconds(0.2));
  // A minimised game: no frames at all.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  // The list is polled without stepping, so only background delivery can empty it. The five-second
  // deadline turns a reminder that never fires into a failed check instead of an endless loop.
  while (!notifications.pending().empty() && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_TRUE(notifications.pending().empty());
  EXPECT_TRUE(std::filesystem::exists(game.dataFolder() / "icons" / "ic_pellido.png"));
  game.Step();
  EXPECT_EQ(notifications.log.Count("delivered"), 1) << "recorded once the frames run again";
}

TEST(SinkTest, RecordsAreKeptAndWrittenAsBoundedJsonLines) {
  ServiceDriver game;
  const std::filesystem::path file = game.dataFolder() / "app_analytics.jsonl";
  services::LocalAppAnalytics analytics(file);
  // Collection is still off, so this event is discarded rather than kept for later; the count of
  // one below proves it.
  analytics.LogEvent("dropped", {});
  analytics.SetCollectionEnabled(true);
  analytics.LogEvent("ad_impression", {{"currency", std::string("USD")}, {"value", 0.5}});
  ASSERT_EQ(analytics.log.records().size(), 1u);
  const Json record = Json::parse(analytics.log.records()[0]);
  EXPECT_EQ(record["event"], "ad_impression");
  EXPECT_EQ(record["parameters"]["value"], 0.5);
  // The sink is still alive while its file is read, so a record must reach the disk as it is
  // logged and not at destruction.
  std::ifstream written(file);
  std::string line;
  std::getline(written, line);
  EXPECT_EQ(line, analytics.log.records()[0]);

  // A record such as {"event":"design","id":0} takes at least 25 characters, so twenty need over
  // 500 bytes and cannot fit in 200. Older lines move to "small.jsonl.1", while Count still
  // answers for all twenty.
  services::JsonLines bounded(game.dataFolder() / "small.jsonl", 200);
  for (int i = 0; i < 20; ++i) bounded.Append({{"event", "design"}, {"id", i}});
  EXPECT_LE(std::filesystem::file_size(game.dataFolder() / "small.jsonl"), 200u);
  EXPECT_TRUE(std::filesystem::exists(game.dataFolder() / "small.jsonl.1"));
  EXPECT_EQ(bounded.Count("design"), 20);

  services::LocalCrashReporter crashes(game.dataFolder() / "crashes.jsonl");
  crashes.RecordException("std::runtime_error", "not yet collecting");
  crashes.SetCollectionEnabled(true);
  // The user id is set before the exception is recorded, and the record carries it. The earlier
  // exception, reported while collection was off, leaves no record.
  crashes.SetUserId("Ann");
  crashes.RecordException("std::runtime_error", "test exception please ignore");
  ASSERT_EQ(crashes.log.records().size(), 1u);
  EXPECT_EQ(Json::parse(crashes.log.records()[0])["user"], "Ann");
}

}  // namespace
}  // namespace pellido
