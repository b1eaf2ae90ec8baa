// Rewarded adverts without a network: a house advert card that plays for a few seconds of real time over the game.
// The reward comes when the countdown ends; closing earlier pays nothing.
#pragma once

#include "engine/core/handle.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "services/adverts/advert_client.h"

namespace services {

class LocalAdverts final : public AdvertClient {
 public:
  static constexpr float kPlaySeconds = 5;
  static constexpr double kRevenuePerView = 0.012;  // US dollars

  // `houseAdvertName` names the house advert to analytics, as an ad network names its instance.
  explicit LocalAdverts(std::string houseAdvertName);

  // --- Test seam
  // Without fill, no advert loads.
  void SetFill(bool hasFill) { hasFill_ = hasFill; }
  // The next show fails with this error.
  void FailNextShow(std::string error) { nextShowError_ = std::move(error); }
  bool IsShowing() const { return isShowing_; }
  // Plays the advert to its end at once and closes it.
  void FinishNow();
  // The person closes it now.
  void Close();

  void LoadRewardedVideo() override;
  bool IsRewardedVideoAvailable() const override { return isLoaded_; }
  void ShowRewardedVideo(const std::string& placement) override;
  // Both report to the log: the house adverts need no integration and have no test devices.
  void ValidateIntegration() override;
  void LaunchTestSuite() override;

 private:
  void AnnounceOpen();
  void OpenCard();
  bool Tick();
  void Reward();

  bool hasFill_ = true;
  bool isLoaded_ = false;
  bool isShowing_ = false;
  bool isRewarded_ = false;
  bool isOpenAnnounced_ = false;
  std::string houseAdvertName_;
  std::string nextShowError_, placement_;
  float secondsLeft_ = 0;
  engine::Handle<engine::Node> card_;
  engine::Handle<engine::Text> countdown_;
  engine::Handle<engine::Image> progress_;
};

}  // namespace services
