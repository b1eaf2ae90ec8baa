// The store's review prompt on this machine: a card with five stars over the game. The rating stays in its own log;
// the game only hears that the flow ended.
#pragma once

#include <functional>

#include "engine/core/handle.h"
#include "engine/scene/node.h"
#include "services/analytics/json_lines.h"
#include "services/review/review_client.h"

namespace services {

class LocalReview final : public ReviewClient {
 public:
  static constexpr int kStars = 5;

  explicit LocalReview(std::filesystem::path logFile) : log(std::move(logFile)) {}

  JsonLines log;

  bool IsPromptOpen() const { return static_cast<bool>(prompt_); }
  // What the person does: 1 to 5 stars and submit, or 0 for "not now".
  void Rate(int stars);

  void RequestReviewFlow(std::function<void(ReviewErrorCode, ReviewInfo)> handler) override;
  void LaunchReviewFlow(ReviewInfo info, std::function<void(ReviewErrorCode)> handler) override;

 private:
  void OpenPrompt();
  void ShowStars();

  int lastInfoId_ = 0;
  int issuedInfoId_ = 0;
  int chosenStars_ = 0;
  std::function<void(ReviewErrorCode)> pending_;
  engine::Handle<engine::Node> prompt_;
};

}  // namespace services
