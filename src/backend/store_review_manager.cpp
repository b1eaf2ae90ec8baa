/*
 * Runs the review prompt as a coroutine in two steps, a request for the review info and a launch
 * with it, and logs a failure of either without telling the caller.
 */
#include "backend/store_review_manager.h"

#include <boost/describe/enum_to_string.hpp>

#include "services/platform.h"
#include "services/review/review_client.h"

namespace pellido {
namespace {

using services::ReviewErrorCode;

const char* NameOf(ReviewErrorCode code) { return boost::describe::enum_to_string(code, "Unknown"); }

}  // namespace

void StoreReviewManager::RequestReview() { Start(ReviewFlow()); }

Routine StoreReviewManager::ReviewFlow() {
  services::ReviewClient& review = *services::Platform().review;
  // isDone is kept apart from the code because NoError is also the value before an answer.
  struct Answer {
    bool isDone = false;
    ReviewErrorCode code = ReviewErrorCode::NoError;
    services::ReviewInfo info;
  };
  // Shared with the callback, so a late answer still has somewhere to write if the routine has
  // ended.
  const auto request = std::make_shared<Answer>();
  review.RequestReviewFlow([request](ReviewErrorCode code, services::ReviewInfo info) {
    *request = {true, code, info};
  });
  co_await Until([request] { return request->isDone; });
  if (request->code != ReviewErrorCode::NoError) {
    Log::Warning("[StoreReviewManager] {}", NameOf(request->code));
    co_return;
  }
  const auto launch = std::make_shared<Answer>();
  review.LaunchReviewFlow(request->info, [launch](ReviewErrorCode code) { *launch = {true, code, {}}; });
  co_await Until([launch] { return launch->isDone; });
  if (launch->code != ReviewErrorCode::NoError) Log::Warning("[StoreReviewManager] {}", NameOf(launch->code));
}

}  // namespace pellido
