/*
 * Builds the full set of service clients that the game runs on, backed by this machine. One clock
 * is shared by the identity, backend and notification services, so they agree on the time. The
 * backend checks login tokens through a callback into the identity service, and the analytics,
 * crash and review clients each get a file of their own in the data folder.
 */
#include "app/local_clients.h"

#include "engine/time/clock.h"
#include "services/adverts/local_adverts.h"
#include "services/analytics/local_sinks.h"
#include "services/backend/local_backend.h"
#include "services/device/desktop_device.h"
#include "services/http/curl_http_client.h"
#include "services/identity/local_identity.h"
#include "services/notifications/local_notifications.h"
#include "services/review/local_review.h"
#include "services/settings.h"

namespace pellido {
namespace {

// The running App's clock, whichever it is.
class AppClock final : public engine::Clock {
 public:
  // The clock is looked up on each call and not kept, so a service that holds this object follows
  // the clock in force at that moment.
  engine::DateTime UtcNow() const override { return engine::DeviceClock().UtcNow(); }
  engine::TimeSpan UtcOffset() const override { return engine::DeviceClock().UtcOffset(); }
};

// The language that a fresh service writes its welcome texts in.
std::string SeedLanguage(services::SystemLanguage language) {
  using enum services::SystemLanguage;
  // All three Chinese settings share the Traditional texts, and a language without a case of its
  // own gets English.
  switch (language) {
    case Korean: return "Korean";
    case Japanese: return "Japanese";
    case Chinese:
    case ChineseSimplified:
    case ChineseTraditional: return "Traditional Chinese";
    default: return "English";
  }
}

}  // namespace

services::Clients LocalClients(const std::filesystem::path& dataFolder) {
  using namespace services;
  const auto clock = std::make_shared<AppClock>();
  auto device = std::make_shared<DesktopDevice>();
  auto identity = std::make_shared<LocalIdentity>(dataFolder, clock);
  const std::string webClientId = GetSettings().webClientId;
  // The callback holds the identity service weakly, so the backend does not keep it alive. Once
  // that service is gone, a token gets the empty result. The web client id is copied, so the
  // callback keeps the value read here.
  auto verify = [identity = std::weak_ptr<LocalIdentity>(identity), webClientId](const std::string& token) {
    const auto alive = identity.lock();
    return alive ? alive->Verify(token, webClientId) : std::nullopt;
  };

  Clients clients;
  clients.device = device;
  // The device is asked for its language once, here, so a later change does not alter what this
  // backend was given.
  clients.backend =
      std::make_shared<LocalBackend>(dataFolder, clock, verify, SeedLanguage(device->Language()), kMailAuthor);
  clients.identity = identity;
  clients.adverts = std::make_shared<LocalAdverts>(fmt::format("{} house advert", kGameName));
  clients.gameAnalytics = std::make_shared<LocalGameAnalytics>(dataFolder / "game_analytics.jsonl");
  clients.appAnalytics = std::make_shared<LocalAppAnalytics>(dataFolder / "app_analytics.jsonl");
  clients.attribution = std::make_shared<LocalAttribution>(dataFolder / "attribution.jsonl");
  clients.social = std::make_shared<LocalSocial>(dataFolder / "social.jsonl");
  clients.crash = std::make_shared<LocalCrashReporter>(dataFolder / "crashes.jsonl");
  auto notifications =
      std::make_shared<LocalNotifications>(clock, dataFolder / "icons", dataFolder / "notifications.jsonl", kGameName);
  notifications->DeliverInBackground();  // a minimised game runs no frames, yet its reminders are due
  clients.notifications = notifications;
  clients.review = std::make_shared<LocalReview>(dataFolder / "reviews.jsonl");
  clients.http = std::make_shared<CurlHttpClient>(dataFolder, kGameName);
  return clients;
}

}  // namespace pellido
