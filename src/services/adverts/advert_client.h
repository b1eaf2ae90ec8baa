// Rewarded video adverts from the mediation. Every event arrives on the main thread, in a later frame than the call
// that caused it. An advert plays on real time, so a frozen run does not hold it.
#pragma once

#include <string>

#include "engine/core/signal.h"

namespace services {

struct ImpressionData {
  std::string adNetwork, instanceName, adUnit, placement;
  double revenue = 0;  // US dollars
};

class AdvertClient {
 public:
  virtual ~AdvertClient() = default;

  virtual void LoadRewardedVideo() = 0;
  virtual bool IsRewardedVideoAvailable() const = 0;
  // Does nothing when none is available or one is showing.
  virtual void ShowRewardedVideo(const std::string& placement = {}) = 0;
  virtual void ValidateIntegration() = 0;
  virtual void LaunchTestSuite() = 0;

  engine::Signal<> onInitCompleted;
  engine::Signal<> onOpened, onClosed, onClicked;
  engine::Signal<> onAvailable, onUnavailable;
  engine::Signal<const std::string&> onShowFailed;  // the error
  engine::Signal<const std::string&> onRewarded;    // the placement
  // Null when the mediation sent no data.
  engine::Signal<const ImpressionData*> onImpressionSucceeded, onImpressionDataReady;
};

}  // namespace services
