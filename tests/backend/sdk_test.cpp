/*
 * Checks what the reporting managers pass on to the analytics, attribution, advert, notification,
 * crash and review services, all replaced by fakes. The fixture adds the managers to the
 * persistent scene and steps once, so that they are running before a test calls them. Tests then
 * call a manager or emit a fake service's signal and inspect what the fakes recorded. Adverts,
 * notifications and reviews need further steps after a call before their effects are checked.
 */
#include "backend/attribution_manager.h"
#include "backend/crash_report_manager.h"
#include "backend/external_functions.h"
#include "backend/notification_manager.h"
#include "backend/sdk_manager.h"
#include "backend/store_review_manager.h"
#include "foundation/save/item.h"
#include "services/settings.h"
#include "support/driver.h"
#include "support/fake_services.h"

namespace pellido {
namespace {

// The reporting managers of the start-up scene, on fakes.
struct Reporting : Driver {
  // The fakes are installed before any manager is added, so the managers find them when they
  // start.
  Reporting() : fakes(fakes::InstallFakeServices()) {
    Node& managers = Scenes().PersistentRoot().AddChild("Managers");
    managers.AddChild("SDKManager").Add<SDKManager>();
    managers.AddChild("AttributionManager").Add<AttributionManager>();
    managers.AddChild("ExternalFunctions").Add<Quenda::SDK::ExternalFunctions>();
    managers.AddChild("NotificationManager").Add<NotificationManager>();
    managers.AddChild("CrashReportManager").Add<CrashReportManager>();
    Step();
  }

  // A milestone missing from the settings makes the lookup throw, so a misspelt name cannot pass
  // as a count of zero.
  static std::string Token(std::string_view milestone) {
    return services::GetSettings().attributionTokens.at(std::string(milestone));
  }
  long Count(std::string_view milestone) const {
    return std::ranges::count(fakes.attribution->tokens, Token(milestone));
  }

  fakes::Services& fakes;
};

TEST(AnalyticsTest, DesignEventsAreCopiedWithUnderscoresAndResourceEventsNameTheirReason) {
  Reporting reporting;
  SDKManager& sdk = SDKManager::getInstance();
  EXPECT_TRUE(reporting.fakes.appAnalytics->isEnabled);
  // One service receives the name with each colon turned into an underscore, while the other keeps
  // the colons, as the lookup of "Loading:Time" below shows.
  sdk.SendEvent("Floor:Wave:3:Clear:12");
  sdk.SendEvent("Loading:Time", 2.5f);
  EXPECT_EQ(reporting.fakes.appAnalytics->events[0].first, "Floor_Wave_3_Clear_12");
  EXPECT_EQ(reporting.fakes.appAnalytics->events[1].second,
            (services::EventParameters{{"param", services::EventValue(2.5)}}));
  EXPECT_EQ(reporting.fakes.gameAnalytics->ValueOf("Loading:Time"), 2.5f);

  // The sign of the amount decides the flow: 0 is Undefined, -150 becomes a Sink of 150, and 20 is
  // a Source. The event id supplies both the group, such as Shop, and the reason.
  sdk.SendEvent(eItem::Gold, 0, eGAEventId::GameDropItem);
  sdk.SendEvent(eItem::Gem, -150, eGAEventId::ShopPurchase);
  sdk.SendEvent(eItem::Gem, 20, eGAEventId::MailItem);
  EXPECT_THAT(reporting.fakes.gameAnalytics->resourceEvents,
              testing::ElementsAre("Undefined Gold 0 Ingame GameDropItem", "Sink Gem 150 Shop ShopPurchase",
                                   "Source Gem 20 Etc MailItem"));
  // Still the two design events from above: resource events go to one of the analytics services
  // only.
  EXPECT_EQ(reporting.fakes.appAnalytics->events.size(), 2u);
}

TEST(AttributionTest, FloorsHaveMilestonesUpToTenThenEveryFifth) {
  Reporting reporting;
  AttributionManager& attribution = AttributionManager::getInstance();
  // Floors 1 and 10 lie in the range where each floor counts. Of the rest only 15 and 60 are
  // multiples of five, so 11, 59 and 61 send nothing.
  for (int floor : {1, 10, 11, 15, 59, 60, 61}) attribution.TrackEvent_Floor(floor);
  EXPECT_THAT(reporting.fakes.attribution->tokens,
              testing::ElementsAre(Reporting::Token("FLOOR_COMPELETE_1"), Reporting::Token("FLOOR_COMPELETE_10"),
                                   Reporting::Token("FLOOR_COMPELETE_15"), Reporting::Token("FLOOR_COMPELETE_60")));
}

TEST(AttributionTest, TheThirdCompletedAdvertOfADayIsAMilestone) {
  Reporting reporting;
  AttributionManager& attribution = AttributionManager::getInstance();
  // The daily milestone is sent at the third advert and not repeated at the fourth.
  for (int i = 0; i < 4; ++i) attribution.TrackEvent_IAAComplete();
  EXPECT_EQ(reporting.Count("IAA_COMPLETE"), 4);
  EXPECT_EQ(reporting.Count("IAA_COUNT"), 1);
  // Moving the clock by a day restarts the count, so three more adverts reach the milestone a
  // second time. Without a restart they would be the fifth to seventh.
  reporting.clock().Advance(TimeSpan::FromDays(1));
  for (int i = 0; i < 3; ++i) attribution.TrackEvent_IAAComplete();
  EXPECT_EQ(reporting.Count("IAA_COUNT"), 2);
}

// One request for an advert, and what its three actions did.
struct Advert : Reporting {
  void Show() {
    // The three actions write to the same list, so a test can check their order as well as their
    // number.
    SDKManager::getInstance().ShowVideo([this] { calls.push_back("success"); }, [this] { calls.push_back("fail"); },
                                        [this] { calls.push_back("ended"); });
    Step();
  }
  std::vector<std::string> calls;
};

TEST(AdvertTest, ARewardPaysOnceWhetherItComesBeforeOrAfterTheClose) {
  Advert advert;
  advert.Show();
  advert.fakes.adverts->Reward();
  // A reward that comes while the advert is open is held back, and success runs at the close,
  // ahead of the ended action.
  EXPECT_TRUE(advert.calls.empty());
  advert.fakes.adverts->Close();
  EXPECT_THAT(advert.calls, testing::ElementsAre("success", "ended"));
  // A second reward for the same request pays nothing.
  advert.fakes.adverts->Reward();
  EXPECT_THAT(advert.calls, testing::ElementsAre("success", "ended"));

  advert.calls.clear();
  advert.Show();
  // Closed without a reward, the request ends at once but stays open for payment. The late reward
  // then runs success after ended, the reverse of the first order.
  advert.fakes.adverts->Close();
  EXPECT_THAT(advert.calls, testing::ElementsAre("ended"));
  advert.fakes.adverts->Reward();
  EXPECT_THAT(advert.calls, testing::ElementsAre("ended", "success"));
  EXPECT_EQ(advert.Count("IAA_CLICK"), 2);
  EXPECT_EQ(advert.Count("IAA_COMPLETE"), 2);
}

TEST(AdvertTest, WithoutAnAdvertTheFailureRunsAndASecondRequestWhileShowingIsDropped) {
  Advert advert;
  advert.fakes.adverts->isAvailable = false;
  advert.Show();
  EXPECT_THAT(advert.calls, testing::ElementsAre("fail", "ended"));
  // The click is counted for the request itself, even though no advert could be shown.
  EXPECT_EQ(advert.Count("IAA_CLICK"), 1);

  advert.calls.clear();
  advert.fakes.adverts->isAvailable = true;
  advert.Show();
  // The dropped request runs none of its actions, not even the failure, so the list holds a single
  // "ended" once the first is over.
  advert.Show();
  EXPECT_EQ(advert.fakes.adverts->shown, 1);
  // An advert that fails to show and is then closed ends its request just once, and the fail
  // action does not run.
  advert.fakes.adverts->onShowFailed.Emit("no fill");
  advert.fakes.adverts->Close();
  EXPECT_THAT(advert.calls, testing::ElementsAre("ended"));
}

TEST(AdvertTest, ImpressionsReportTheirRevenueToAnalyticsAndAttribution) {
  Reporting reporting;
  const services::ImpressionData data{"network", "instance", "rewarded", "Revive", 0.012};
  // Both signals carry the same impression, yet each service may record it just once. The null
  // that follows must be ignored and not read.
  reporting.fakes.adverts->onImpressionSucceeded.Emit(&data);
  reporting.fakes.adverts->onImpressionDataReady.Emit(&data);
  reporting.fakes.adverts->onImpressionDataReady.Emit(nullptr);
  ASSERT_EQ(reporting.fakes.appAnalytics->events.size(), 1u);
  EXPECT_EQ(reporting.fakes.appAnalytics->events[0].first, "ad_impression");
  EXPECT_EQ(reporting.fakes.appAnalytics->events[0].second.back(),
            (std::pair<std::string, services::EventValue>{"value", 0.012}));
  ASSERT_EQ(reporting.fakes.attribution->revenues.size(), 1u);
  EXPECT_EQ(reporting.fakes.attribution->revenues[0].source, services::GetSettings().mediationSource);
  EXPECT_EQ(reporting.fakes.attribution->revenues[0].currency, "USD");
}

TEST(NotificationTest, ANewEnergyReminderReplacesThePendingOne) {
  Reporting reporting;
  NotificationManager& notifications = NotificationManager::getInstance();
  notifications.RegisterEnergyNotification(600);
  reporting.Step();
  // The first reminder, due in 600 seconds, has already been scheduled by the step above. The
  // second has to remove it, leaving one pending entry with a delay of 300 seconds.
  notifications.RegisterEnergyNotification(300);
  reporting.Step();
  const auto& pending = reporting.fakes.notifications->pending;
  ASSERT_EQ(pending.size(), 1u);
  EXPECT_EQ(pending[0].content.categoryId, NotificationManager::kEnergyCategory);
  EXPECT_EQ(pending[0].content.title, Tr("System/Push_Alarm_01"));
  EXPECT_EQ(pending[0].content.smallIcon, "ic_pellido");
  EXPECT_EQ(reporting.fakes.notifications->delays.at(pending[0].id), TimeSpan::FromSeconds(300));
}

TEST(CrashReportTest, NothingIsRecordedUntilTheReporterIsReady) {
  // The plain driver is used because the fake's status must be set before the manager starts, and
  // the reporting fixture would already have started it.
  Driver driver;
  fakes::Services& fakes = fakes::InstallFakeServices();
  fakes.crash->status = services::CrashDependencyStatus::UnavailableMissing;
  // The error is announced before the step in which the manager reports it.
  driver.ExpectError("cannot run");
  CrashReportManager& crash = Scenes().PersistentRoot().AddChild("Crash").Add<CrashReportManager>();
  driver.Step();
  crash.LogException(std::runtime_error("lost"));
  crash.SetUserId("nobody");
  EXPECT_TRUE(fakes.crash->exceptions.empty());
  EXPECT_TRUE(fakes.crash->userId.empty());
  // The forced exception does not depend on the reporter and is thrown even when nothing can be
  // recorded.
  EXPECT_THROW(crash.ForceThrowException(), std::runtime_error);
}

TEST(CrashReportTest, HandledAndUncaughtExceptionsAreRecordedOnceReady) {
  Reporting reporting;
  CrashReportManager::getInstance().LogException(std::runtime_error("Save failed:AsyncSave processing now"));
  // Emitting the application's signal stands for an exception that nobody caught. It is recorded
  // as well, without a call to the manager.
  App::Current().onException.Emit("routine threw");
  EXPECT_THAT(reporting.fakes.crash->exceptions,
              testing::ElementsAre("Save failed:AsyncSave processing now", "routine threw"));
}

TEST(ReviewTest, TheFlowIsLaunchedOnlyAfterARequestSucceeds) {
  Reporting reporting;
  StoreReviewManager& review = StoreReviewManager::getInstance();
  review.RequestReview();
  // The request and the launch are answered over several frames, so one step might not be enough
  // to see the launch.
  reporting.Step(3);
  EXPECT_EQ(reporting.fakes.review->launches, 1);
  // From here the request itself fails. The launch count staying at 1 shows that the flow is not
  // started after a failed request.
  reporting.fakes.review->requestAnswer = services::ReviewErrorCode::ErrorRequestingFlow;
  review.RequestReview();
  reporting.Step(3);
  EXPECT_EQ(reporting.fakes.review->launches, 1);
}

}  // namespace
}  // namespace pellido
