/*
 * Checks how backend replies become states, and when the status check lets the game go on. The
 * first test hands made-up replies straight to the classifiers. The others go through Connection,
 * which installs fake services, lets a test change the server's clock, version or answers, and
 * returns the state that ValidateBackendStatus reported.
 */
#include "backend/backend_manager.h"
#include "services/settings.h"
#include "support/driver.h"
#include "support/fake_services.h"

namespace pellido {
namespace {

using Quenda::Backend::BackendCallbackState;
using Quenda::Backend::BackendManager;
using services::Reply;
using State = BackendCallbackState;

TEST(ClassifierTest, EachCallReadsItsOwnFailuresBeforeTheCommonOnes) {
  namespace B = Quenda::Backend;
  using Kind = Reply::Kind;
  struct Case {
    BackendCallbackState (*classify)(const Reply&);
    Reply reply;
    State expected;
  };
  // One reply can mean different things to different calls: a 403 with "Active User exceed" is
  // Fail for a guest login but Unknown for a federated one. Letter case counts as well: "bad
  // client_date" gives DeviceTimeManipulated, "Bad client_date" gives Unknown.
  const Case cases[] = {
      {B::ClassifyCommon, Reply::Failure("", "", "", Kind::ServerError), State::ServerError},
      {B::ClassifyCommon, Reply::Failure("503", "x", "m", Kind::Maintenance), State::ServerClosed},
      {B::ClassifyCommon, Reply::Failure("", "", ""), State::Unknown},
      {B::ClassifyCommon, Reply::Failure("401", "BadUnauthorizedException", "bad client_date"),
       State::DeviceTimeManipulated},
      {B::ClassifyCommon, Reply::Failure("401", "BadUnauthorizedException", "Bad client_date"), State::Unknown},
      {B::ClassifyStart, Reply::Failure("400", "InitializeFail", ""), State::InitializationError},
      {B::ClassifyStart, Reply::Failure("404", "NotFoundException", ""), State::InitializationError},
      {B::ClassifyGuestLogin, Reply::Failure("403", "ForbiddenException", "Active User exceed"), State::Fail},
      {B::ClassifyGuestLogin, Reply::Failure("403", "ForbiddenException", "blocked device"), State::BlockedDevice},
      {B::ClassifyGuestLogin, Reply::Failure("403", "x", "Forbidden blocked user"), State::BlockedUser},
      {B::ClassifyGuestLogin, Reply::Failure("401", "BadUnauthorizedException", "bad"), State::UserInfoNotFound},
      {B::ClassifyGuestLogin, Reply::Failure("", "", "", Kind::DeviceBlock), State::BlockedDevice},
      {B::ClassifyFederatedLogin, Reply::Failure("403", "ForbiddenException", "Active User exceed"), State::Unknown},
      {B::ClassifyFederatedLogin, Reply::Failure("410", "GoneResourceException", "gone user"), State::AccountWithdrawn},
      {B::ClassifyFederatedLogin, Reply::Failure("410", "GoneResourceException", "gone token"), State::BadRefreshToken},
      {B::ClassifyFederatedLogin, Reply::Failure("401", "", "bad refreshToken"), State::BadRefreshToken},
      {B::ClassifyFederatedLogin, Reply::Failure("400", "UndefinedParameterException", ""), State::DeviceInfoNotFound},
      {B::ClassifyAccountChange, Reply::Failure("400", "BadParameterException", ""), State::AlreadyChangedToFederation},
      {B::ClassifyAccountChange,
       Reply::Failure("400", "UndefinedParameterException", "undefined federation_access_token"), State::TokenNotValid},
      {B::ClassifyAccountChange, Reply::Failure("400", "UndefinedParameterException", "undefined access_token"),
       State::CustomLoginRequired},
      {B::ClassifyAccountChange, Reply::Failure("409", "DuplicatedParameterException", ""),
       State::DuplicatedFederationId},
  };
  for (const Case& each : cases) EXPECT_EQ(each.classify(each.reply), each.expected) << each.reply.ToString();
}

struct Connection : Driver {
  // The member and the namespace share a name. Before "::" the language looks up only namespaces,
  // types and templates, so fakes::InstallFakeServices still finds the namespace.
  Connection() : fakes(fakes::InstallFakeServices()) {}

  // The failure that the status check answered, or None when it passed.
  State Check() {
    State answered = State::None;
    const bool passed =
        BackendManager::Instance()->ValidateBackendStatus([&answered](State state, const Reply*) { answered = state; });
    // The return value and the callback must agree: a pass reports no failure, and a refusal names
    // its state.
    EXPECT_EQ(passed, answered == State::None);
    return answered;
  }

  fakes::Services& fakes;
};

TEST(ConnectionTest, TheClockMayBeOffByFifteenMinutesAndTheGameClockFollowsTheServer) {
  Connection connection;
  // Positive seconds put the server ahead of the device, negative ones behind it.
  const auto gap = [&](double seconds) {
    connection.fakes.backend->serverAhead = TimeSpan::FromSeconds(seconds);
    return connection.Check();
  };
  // Exactly 15 * 60 = 900 seconds is still accepted, and a server that is behind gives a positive
  // TimeGap. One second more is refused in either direction.
  EXPECT_EQ(gap(-900), State::None);
  EXPECT_EQ(BackendManager::TimeGap(), 900);
  EXPECT_EQ(gap(901), State::DeviceTimeManipulated);
  EXPECT_EQ(gap(-901), State::DeviceTimeManipulated);
  EXPECT_EQ(gap(300.4), State::None);
  // The tolerance of one second covers the 0.4 that the gap carries beyond 300 and the moment
  // between the two clock readings.
  EXPECT_LT(std::abs((BackendManager::DateTimeNow() - DeviceClock().Now()).TotalSeconds() - 300), 1);
  // Four checks ran on this connection, yet initialization was requested only once.
  EXPECT_EQ(connection.fakes.backend->RequestCount("Initialize"), 1);
}

TEST(ConnectionTest, AnUpdateIsForcedByANewerMajorOrMinorOrByAForcedBuild) {
  Connection connection;
  services::GetSettings().appVersion = "1.2.3";
  const auto service = [&](std::string version, std::string type) {
    connection.fakes.backend->version = std::move(version);
    connection.fakes.backend->versionType = std::move(type);
    return connection.Check();
  };
  // Against 1.2.3, a newer build alone passes with type "1" and is forced with type "2", while
  // 1.3.0 is forced even with type "1". An older version, or one of only two parts, passes even
  // with type "2".
  EXPECT_EQ(service("1.2.4", "1"), State::None);
  EXPECT_EQ(service("1.2.4", "2"), State::AppVersionOutdated);
  EXPECT_EQ(service("1.3.0", "1"), State::AppVersionOutdated);
  EXPECT_EQ(service("1.1.9", "2"), State::None);
  EXPECT_EQ(service("1.2", "2"), State::None);
  services::GetSettings().appVersion = "1.9.9";
  // The major number decides first: 2.0.0 is newer than 1.9.9 although its other two parts are
  // smaller.
  EXPECT_EQ(service("2.0.0", "1"), State::AppVersionOutdated);
}

TEST(ConnectionTest, FailedRequestsAnswerTheirClassifiedState) {
  Connection connection;
  fakes::Backend& backend = *connection.fakes.backend;
  backend.FailNext("Initialize", Reply::Failure("400", "InitializeFail", "no"));
  EXPECT_EQ(connection.Check(), State::InitializationError);
  // The prepared answer is used up by one request, so this check gets past Initialize. The time
  // reply arrives as a success, but "noon" cannot be read as a time, which counts as a failure
  // too.
  backend.FailNext("ServerTime", Reply::Success(R"({"utcTime": "noon"})"));
  EXPECT_EQ(connection.Check(), State::Unknown);
  backend.isMaintenance = true;
  EXPECT_EQ(connection.Check(), State::ServerClosed);
}

}  // namespace
}  // namespace pellido
