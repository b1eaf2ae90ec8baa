/*
 * Starts the social client once this singleton survives its own creation, and reports the app's
 * activation as soon as the client is ready.
 */
#include "backend/social_events_manager.h"

#include "services/analytics/social_client.h"
#include "services/platform.h"

namespace pellido {

void SocialEventsManager::OnCreated() {
  SingletonPersistent::OnCreated();
  if (IsDestroyQueued()) return;
  services::SocialClient& social = *services::Platform().social;
  // A client that is already running only needs the activation; initializing is skipped.
  if (social.IsInitialized()) return social.ActivateApp();
  social.Initialize([] {
    services::SocialClient& client = *services::Platform().social;
    if (client.IsInitialized()) {
      client.ActivateApp();
    } else {
      Log::Warning("[SocialEventsManager] The social client failed to start");
    }
  });
}

void SocialEventsManager::LogAppEventCompletedTutorial() { services::Platform().social->LogCompletedTutorial(); }

}  // namespace pellido
