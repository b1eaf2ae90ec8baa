// The player's reminders. Each category has at most one pending: a new one replaces it.
#pragma once

#include "foundation/singleton.h"

namespace pellido {

class NotificationManager : public SingletonPersistent<NotificationManager> {
 public:
  static constexpr std::string_view kEnergyCategory = "notification.category.energy.full";
  static constexpr std::string_view kRetentionCategory = "notification.category.retention";
  static constexpr std::string_view kSmallIcon = "ic_pellido";

  void RegisterEnergyNotification(int delaySeconds);
  // Needs the game tables.
  void ReregisterRetentionNotification();

 private:
  void Replace(std::string_view category, std::string_view titleTerm, double delaySeconds);
};

}  // namespace pellido
