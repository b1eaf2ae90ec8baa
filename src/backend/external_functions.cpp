/*
 * Turns the advert client's signals into one outcome for each advert shown. ShowVideo stores the
 * handler and raises IsStartAdvertise; while that flag is up, a reward or failure is only
 * recorded, and OnClosed lowers the flag and delivers the record. The impression signals take a
 * separate path to app analytics and attribution and leave that state alone. The connections are
 * made when the object is shown and dropped when it is hidden.
 */
#include "backend/external_functions.h"

#include "backend/game_links.h"
#include "services/analytics/app_analytics_client.h"
#include "services/analytics/attribution_client.h"
#include "services/platform.h"
#include "services/settings.h"

namespace pellido::Quenda::SDK {
namespace {

services::AdvertClient& Adverts() { return *services::Platform().adverts; }

}  // namespace

void ExternalFunctions::OnShown() { Subscribe(); }

void ExternalFunctions::OnHidden() {
  services::AdvertClient& adverts = Adverts();
  // The braced list needs one common element type, so only the signals whose handlers take no
  // argument share this loop; the others are disconnected one by one.
  for (auto* signal : {&adverts.onOpened, &adverts.onClosed, &adverts.onAvailable, &adverts.onUnavailable,
                       &adverts.onClicked, &adverts.onInitCompleted})
    signal->Disconnect(*this);
  adverts.onShowFailed.Disconnect(*this);
  adverts.onRewarded.Disconnect(*this);
  adverts.onImpressionSucceeded.Disconnect(*this);
  adverts.onImpressionDataReady.Disconnect(*this);
  adverts.ValidateIntegration();
  adverts.LaunchTestSuite();
  adverts.LoadRewardedVideo();
}

// Every connection names this object as its owner, and OnHidden disconnects by that owner. A
// signal added here needs its counterpart there.
void ExternalFunctions::Subscribe() {
  services::AdvertClient& adverts = Adverts();
  adverts.onRewarded.Connect(*this, [this](const std::string&) { OnRewarded(); });
  adverts.onShowFailed.Connect(*this, [this](const std::string& error) { OnShowFailed(error); });
  adverts.onClosed.Connect(*this, [this] { OnClosed(); });
  adverts.onInitCompleted.Connect(*this, [] { Adverts().LaunchTestSuite(); });
  adverts.onImpressionSucceeded.Connect(*this,
                                        [this](const services::ImpressionData* data) { OnImpressionSucceeded(data); });
  adverts.onImpressionDataReady.Connect(*this,
                                        [this](const services::ImpressionData* data) { OnImpressionDataReady(data); });
}

// Availability is checked before the busy flag, so a request made during an advert still hears
// FillRateError when no further video is ready.
void ExternalFunctions::ShowVideo(ResultHandler result) {
  Adverts().LoadRewardedVideo();
  if (!Adverts().IsRewardedVideoAvailable()) {
    if (result) result(RewardAdResult::FillRateError);
    Backend::Game::ShowToast(Tr("System/No_MoreAD"));
    return;
  }
  if (IsStartAdvertise) return;
  advertiseResult = std::move(result);
  // The handler, the flag and the result are in place before the advert starts, because the
  // signals read all three. If WatchingAD is still the result at the close, the player left
  // without a reward or a failure.
  IsStartAdvertise = true;
  rewardAdResult = RewardAdResult::WatchingAD;
  Adverts().ShowRewardedVideo();
  Adverts().LoadRewardedVideo();
}

void ExternalFunctions::OnRewarded() {
  // Normally the reward comes first: it is recorded as Complete and OnClosed reports it. If the
  // close comes first, the handler hears WatchingAD and then, through the branch below, Complete,
  // so it must cope with two calls.
  if (IsStartAdvertise) {
    rewardAdResult = RewardAdResult::Complete;
  } else if (advertiseResult) {
    advertiseResult(RewardAdResult::Complete);
  }
}

void ExternalFunctions::OnShowFailed(const std::string& error) {
  Log::Warning("[ExternalFunctions] The advert failed to show: {}", error);
  if (IsStartAdvertise) {
    rewardAdResult = RewardAdResult::Fail;
  } else if (advertiseResult) {
    advertiseResult(RewardAdResult::Fail);
  }
}

void ExternalFunctions::OnClosed() {
  // Lowered before the handler runs; from here on a late reward goes straight to the handler
  // instead of being recorded.
  IsStartAdvertise = false;
  if (advertiseResult) advertiseResult(rewardAdResult);
}

void ExternalFunctions::OnImpressionSucceeded(const services::ImpressionData* data) {
  if (!data) {
    Log::Info("[ExternalFunctions] The impression came without data");
    return;
  }
  services::Platform().appAnalytics->LogEvent("ad_impression",
                                              {{"ad_platform", services::GetSettings().mediationPlatform},
                                               {"ad_source", data->adNetwork},
                                               {"ad_unit_name", data->instanceName},
                                               {"ad_format", data->adUnit},
                                               {"currency", std::string("USD")},
                                               {"value", data->revenue}});
}

void ExternalFunctions::OnImpressionDataReady(const services::ImpressionData* data) {
  if (!data) {
    Log::Info("[ExternalFunctions] The impression came without data");
    return;
  }
  // These values are matched by position, so their order must follow the attribution client's
  // type; several are text and could be swapped without an error.
  services::Platform().attribution->TrackAdRevenue(
      {services::GetSettings().mediationSource, data->revenue, "USD", data->adNetwork, data->adUnit, data->placement});
}

}  // namespace pellido::Quenda::SDK
