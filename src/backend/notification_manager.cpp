/*
 * Schedules the player's local reminders by category. Both public methods go through Replace,
 * which asks for the pending list, cancels the entries of the same category and schedules the new
 * reminder with translated texts.
 */
#include "backend/notification_manager.h"

#include "backend/game_links.h"
#include "services/notifications/notification_client.h"
#include "services/platform.h"

namespace pellido {

void NotificationManager::RegisterEnergyNotification(int delaySeconds) {
  Replace(kEnergyCategory, "System/Push_Alarm_01", delaySeconds);
}

void NotificationManager::ReregisterRetentionNotification() {
  // The table value is multiplied by 60 to get seconds: 30 becomes 1800.
  Replace(kRetentionCategory, "System/Push_Alarm_00", Quenda::Backend::Game::LoginAlarmCount() * 60.0);
}

void NotificationManager::Replace(std::string_view category, std::string_view titleTerm, double delaySeconds) {
  services::NotificationClient& notifications = *services::Platform().notifications;
  // The list is taken now, so the reminder scheduled below is not among those it cancels.
  notifications.GetPending([category = std::string(category)](const std::vector<services::PendingNotification>& list) {
    // The callback has its own copy of the category, so it does not depend on the caller's view if
    // the list arrives after Replace has returned.
    for (const services::PendingNotification& pending : list) {
      Log::Info("Notification request ID: {}", pending.id);
      Log::Info("Notification title: {}", pending.content.title);
      Log::Info("Notification body: {}", pending.content.body);
      if (pending.content.categoryId == category) services::Platform().notifications->Cancel(pending.id);
    }
  });
  const std::string nickname = Quenda::Backend::Game::Nickname();
  // The body's term is the title's plus "_Exp", as in "System/Push_Alarm_01_Exp", so each title
  // needs such a partner; the nickname is passed to the body alone.
  services::NotificationContent content{Tr(titleTerm), Tr(std::string(titleTerm) + "_Exp", nickname),
                                        std::string(category), std::string(kSmallIcon)};
  notifications.Schedule(content, TimeSpan::FromSeconds(delaySeconds));
}

}  // namespace pellido
