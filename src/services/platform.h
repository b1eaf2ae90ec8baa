// Everything that a phone and its vendors would supply, as the running App has it. The game talks only to these
// interfaces; src/app fills them with the local implementations.
#pragma once

#include <memory>

#include "engine/core/app_state.h"
#include "services/device/device.h"

namespace services {

class AdvertClient;
class AppAnalyticsClient;
class AppleIdClient;
class AttributionClient;
class BackendClient;
class CrashClient;
class GameAnalyticsClient;
class HttpClient;
class IdentityClient;
class NotificationClient;
class ReviewClient;
class SocialClient;

struct Clients {
  std::shared_ptr<Device> device;
  std::shared_ptr<BackendClient> backend;
  std::shared_ptr<IdentityClient> identity;
  std::shared_ptr<AppleIdClient> appleId;  // null where the platform has none
  std::shared_ptr<AdvertClient> adverts;
  std::shared_ptr<GameAnalyticsClient> gameAnalytics;
  std::shared_ptr<AppAnalyticsClient> appAnalytics;
  std::shared_ptr<AttributionClient> attribution;
  std::shared_ptr<SocialClient> social;
  std::shared_ptr<CrashClient> crash;
  std::shared_ptr<NotificationClient> notifications;
  std::shared_ptr<ReviewClient> review;
  std::shared_ptr<HttpClient> http;
};

inline Clients& Platform() { return engine::AppState<Clients>(); }

}  // namespace services
