/*
 * Simulates a rewarded video with a card drawn over the game, and reports it through the signals
 * of AdvertClient. Loading only sets a flag; a show uses it up, opens the card and starts a tick
 * that counts real seconds down to the reward. Close removes the card and loads the next advert.
 * The flags isLoaded_ and isShowing_ keep a second load or show from starting while one is held or
 * playing.
 */
#include "services/adverts/local_adverts.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/time/time.h"
#include "engine/ui/image.h"
#include "services/main_thread.h"
#include "services/system_ui.h"

namespace services {

using namespace engine;

LocalAdverts::LocalAdverts(std::string houseAdvertName) : houseAdvertName_(std::move(houseAdvertName)) {
  // The mediation preloads one as it starts.
  LoadRewardedVideo();
  // Posted, so whoever creates the object can connect to its signals first. The posted calls hold
  // `this`, so the object has to outlive them.
  PostToMainThread([this] { onInitCompleted.Emit(); });
}

void LocalAdverts::LoadRewardedVideo() {
  if (isLoaded_ || isShowing_) return;
  isLoaded_ = hasFill_;
  // The flag is read when the posted call runs, so handlers hear the state of that moment.
  PostToMainThread([this] { (isLoaded_ ? onAvailable : onUnavailable).Emit(); });
}

void LocalAdverts::ValidateIntegration() {
  engine::Log::Info("House adverts: {}, {}", hasFill_ ? "filled" : "no fill", isLoaded_ ? "one loaded" : "none loaded");
}

void LocalAdverts::LaunchTestSuite() { engine::Log::Info("House adverts have no test suite"); }

void LocalAdverts::ShowRewardedVideo(const std::string& placement) {
  if (!isLoaded_ || isShowing_) return;
  isLoaded_ = false;
  isShowing_ = true;
  isRewarded_ = false;
  placement_ = placement;
  if (!nextShowError_.empty()) {
    // The exchange empties the stored error, so one request fails one show. The loaded advert is
    // spent all the same, and this path loads no other.
    PostToMainThread([this, error = std::exchange(nextShowError_, {})] {
      onShowFailed.Emit(error);
      // Cleared before onClosed, so that its handlers can already load again.
      isShowing_ = false;
      onClosed.Emit();
    });
    return;
  }
  secondsLeft_ = kPlaySeconds;
  OpenCard();
  isOpenAnnounced_ = false;
  PostToMainThread([this] { AnnounceOpen(); });
  EveryFrame([this] { return Tick(); });
}

// In the frame after the show, or at once when the advert ends before that.
void LocalAdverts::AnnounceOpen() {
  // The posted call, Reward and Close all come here; the first one announces and the rest return.
  if (isOpenAnnounced_ || !isShowing_) return;
  isOpenAnnounced_ = true;
  onOpened.Emit();
  // Handlers get a pointer to this local, which is valid only during the emit.
  const ImpressionData impression{"HouseAdverts", houseAdvertName_, "rewarded_video", placement_, kRevenuePerView};
  onImpressionSucceeded.Emit(&impression);
  onImpressionDataReady.Emit(&impression);
}

void LocalAdverts::OpenCard() {
  using namespace system_ui;
  // Back closes it, as its button does.
  Node& overlay = OpenOverlay(
      "Advert", [this] { Close(); }, Color::Hex(0x2B3266));
  card_ = &overlay;
  AddLabel(overlay, "Sponsored", TextStyle{}.Sized(kBodySize).Colored(Color::Hex(0xFFF8EC, 0.7f)))
      .SetTerm("Service/Advert_Sponsored")
      .node()
      .Place(Anchor::Top, {0, -150}, {900, 60});
  overlay.AddChild("Picture", {0, 160}, {800, 640}).Add<Image>("service/advert_soap");
  AddLabel(overlay, "Headline", TextStyle{}.Sized(kTitleSize).Colored(Color::Hex(0xFFF8EC)).Bold().Wrapped())
      .SetTerm("Service/Advert_Headline")
      .node()
      .At({0, -300})
      .Sized({900, 160});
  countdown_ = &AddLabel(overlay, "Countdown", TextStyle{}.Sized(kBodySize).Colored(Color::Hex(0xFFC93C)).Bold());
  countdown_->node().At({0, -480}).Sized({900, 60});

  Node& track = overlay.AddChild("Progress").Place(Anchor::Bottom, {0, 160}, {900, 24});
  track.Add<Image>(Color::Hex(0xFFF8EC, 0.2f), 12);
  progress_ = &track.AddChild("Played").Fill().Add<Image>(Color::Hex(0x3DD6B0), 12);
  progress_->fill = 0;

  Button& close = AddButton(overlay, "Close", "Service/Advert_Close", Color::Hex(0xFFF8EC, 0.2f));
  close.node().Place(Anchor::TopRight, {-40, -40}, {260, kButtonHeight});
  close.onClick.Connect(close, [this] { Close(); });
}

bool LocalAdverts::Tick() {
  if (!isShowing_) return false;
  if (isRewarded_) return false;
  secondsLeft_ -= Time().unscaledDelta;
  if (secondsLeft_ <= 0) {
    Reward();
    return false;
  }
  // Rounded up: 4.2 seconds left show as 5, and the last number shown is 1, because zero goes to
  // Reward.
  if (countdown_) countdown_->SetTerm("Service/Advert_RewardIn", static_cast<int>(std::ceil(secondsLeft_)));
  if (progress_) progress_->fill = 1 - secondsLeft_ / kPlaySeconds;
  return true;
}

void LocalAdverts::Reward() {
  // Keeps onOpened ahead of onRewarded when FinishNow runs before the posted announcement.
  AnnounceOpen();
  // Set before the emit, so a handler that calls FinishNow does not pay twice.
  isRewarded_ = true;
  if (progress_) progress_->fill = 1;
  onRewarded.Emit(placement_);
  // A reward handler may have closed the card, which empties these handles, so they are tested
  // after the emit.
  if (countdown_) countdown_->SetTerm("Service/Advert_Rewarded");
  if (card_) {
    if (Node* close = card_->Find("Close/Face/Label")) close->Get<Text>()->SetTerm("Service/Advert_Collect");
  }
}

void LocalAdverts::FinishNow() {
  if (!isShowing_) return;
  if (!isRewarded_) Reward();
  Close();
}

void LocalAdverts::Close() {
  if (!isShowing_) return;
  AnnounceOpen();
  // AnnounceOpen above needs the flag still set, while LoadRewardedVideo below refuses to load
  // until it is cleared.
  isShowing_ = false;
  if (card_) card_->Destroy();
  card_ = {};
  countdown_ = {};
  progress_ = {};
  onClosed.Emit();
  LoadRewardedVideo();
}

}  // namespace services
