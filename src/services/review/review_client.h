// The store's in-app review: first ask for a flow, then launch it. Both answer later, on the main thread.
// What the player answers stays between them and the store.
#pragma once

#include <boost/describe/enum.hpp>
#include <functional>

namespace services {

BOOST_DEFINE_ENUM_CLASS(ReviewErrorCode, NoError, StoreNotFound, NoActiveRequest, ErrorRequestingFlow,
                        ErrorLaunchingFlow)

struct ReviewInfo {
  int id = 0;
};

class ReviewClient {
 public:
  virtual ~ReviewClient() = default;

  virtual void RequestReviewFlow(std::function<void(ReviewErrorCode, ReviewInfo)> handler) = 0;
  virtual void LaunchReviewFlow(ReviewInfo info, std::function<void(ReviewErrorCode)> handler) = 0;
};

}  // namespace services
