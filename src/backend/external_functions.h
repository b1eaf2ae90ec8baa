// Shows rewarded adverts and reports what they earned. One advert at a time; its outcome is recorded while it plays
// and handed over when it closes.
#pragma once

#include "foundation/singleton.h"
#include "services/adverts/advert_client.h"

namespace pellido::Quenda::SDK {

enum class RewardAdResult { WatchingAD, Fail, FillRateError, Complete };

class ExternalFunctions : public SingletonPersistent<ExternalFunctions> {
 public:
  using ResultHandler = std::function<void(RewardAdResult)>;

  bool IsStartAdvertise = false;

  // A request while an advert shows is dropped, and its handler never hears anything.
  void ShowVideo(ResultHandler result);

 private:
  void OnShown() override;
  void OnHidden() override;
  void Subscribe();

  void OnRewarded();
  void OnShowFailed(const std::string& error);
  void OnClosed();
  void OnImpressionSucceeded(const services::ImpressionData* data);
  void OnImpressionDataReady(const services::ImpressionData* data);

  RewardAdResult rewardAdResult = RewardAdResult::WatchingAD;
  // Kept after the close, so that a late reward still reaches it.
  ResultHandler advertiseResult;
};

}  // namespace pellido::Quenda::SDK
