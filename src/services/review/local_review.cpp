/*
 * Plays the store's review flow with an overlay card. A request issues an id, a launch spends it
 * and opens the prompt, and the buttons or Back end in Rate, which closes the prompt, logs the
 * outcome and posts the waiting handler. Handlers go through the main thread's queue rather than
 * being called directly.
 */
#include "services/review/local_review.h"

#include <nlohmann/json.hpp>

#include "engine/ui/image.h"
#include "services/main_thread.h"
#include "services/system_ui.h"

namespace services {

using namespace engine;

namespace {
constexpr float kStarSize = 120, kStarGap = 24;
constexpr Color kStarOff = Color::Hex(0xFFFFFF, 0.55f);
}  // namespace

void LocalReview::RequestReviewFlow(std::function<void(ReviewErrorCode, ReviewInfo)> handler) {
  // A new request replaces the one before: after ids 1 and 2 are issued, launching with 1 answers
  // NoActiveRequest.
  issuedInfoId_ = ++lastInfoId_;
  PostToMainThread([handler = std::move(handler), info = ReviewInfo{issuedInfoId_}] {
    if (handler) handler(ReviewErrorCode::NoError, info);
  });
}

void LocalReview::LaunchReviewFlow(ReviewInfo info, std::function<void(ReviewErrorCode)> handler) {
  // Each request serves one launch.
  if (info.id == 0 || info.id != issuedInfoId_ || prompt_) {
    PostToMainThread([handler = std::move(handler)] {
      if (handler) handler(ReviewErrorCode::NoActiveRequest);
    });
    return;
  }
  issuedInfoId_ = 0;
  pending_ = std::move(handler);
  OpenPrompt();
}

// Clearing prompt_ first makes a second call return at once, so one prompt gives one log line and
// one answer. The game hears NoError for a dismissal too, and does not learn which it was.
void LocalReview::Rate(int stars) {
  if (!prompt_) return;
  prompt_->Destroy();
  prompt_ = {};
  log.Append({{"event", stars > 0 ? "rated" : "dismissed"}, {"stars", std::clamp(stars, 0, kStars)}});
  if (pending_) PostToMainThread([handler = std::exchange(pending_, nullptr)] { handler(ReviewErrorCode::NoError); });
}

void LocalReview::OpenPrompt() {
  using namespace system_ui;
  Node& overlay = OpenOverlay("ReviewPrompt", [this] { Rate(0); });
  prompt_ = &overlay;
  chosenStars_ = 0;
  Node& card = AddCard(overlay, {880, 620});
  AddLabel(card, "Title", TextStyle{}.Sized(kTitleSize).Colored(kInk).Bold())
      .SetTerm("Service/Review_Title")
      .node()
      .Place(Anchor::Top, {0, -60}, {780, 70});
  AddLabel(card, "Body", TextStyle{}.Sized(kBodySize).Colored(kMuted).Wrapped())
      .SetTerm("Service/Review_Body")
      .node()
      .Place(Anchor::Top, {0, -150}, {780, 120});

  Node& stars = card.AddChild("Stars", {0, -10}, {kStars * (kStarSize + kStarGap), kStarSize});
  for (int i = 1; i <= kStars; ++i) {
    // With five stars the third sits in the middle: the step is 120 + 24 = 144, so the centres run
    // from -288 to 288.
    Node& star = stars.AddChild("Star" + std::to_string(i), {(static_cast<float>(i) - 3) * (kStarSize + kStarGap), 0},
                                {kStarSize, kStarSize});
    star.Add<Image>("icon/star");
    Button& button = star.Add<Button>();
    button.onClick.Connect(button, [this, i] {
      chosenStars_ = i;
      ShowStars();
    });
  }

  Button& later = AddButton(card, "NotNow", "Service/Review_NotNow", Color::Hex(0xE3E5EE), kInk);
  later.node().Place(Anchor::Bottom, {-200, 60}, {360, kButtonHeight});
  later.onClick.Connect(later, [this] { Rate(0); });
  Button& submit = AddButton(card, "Submit", "Service/Review_Submit", kAccent);
  submit.node().Place(Anchor::Bottom, {200, 60}, {360, kButtonHeight});
  submit.onClick.Connect(submit, [this] { Rate(chosenStars_); });
  // Sets the starting look: no star lit and submit disabled.
  ShowStars();
}

void LocalReview::ShowStars() {
  if (!prompt_) return;
  Node* submit = prompt_->Find("Card/Submit");
  // Submitting with no star would reach Rate as 0 and be logged as a dismissal. The paths here
  // depend on the node names given in OpenPrompt and AddCard; a renamed node would be skipped
  // silently.
  if (submit) submit->interactable = chosenStars_ > 0;
  for (int i = 1; i <= kStars; ++i) {
    if (Node* star = prompt_->Find("Card/Stars/Star" + std::to_string(i))) {
      Image& picture = *star->Get<Image>();
      // With 3 chosen, stars 1 to 3 are white and 4 and 5 are grey and faded.
      picture.grey = i > chosenStars_;
      picture.color = i > chosenStars_ ? kStarOff : kWhite;
    }
  }
}

}  // namespace services
