// Reminders that the system shows after a delay, even while the game is in the background.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/time/date_time.h"

namespace services {

struct NotificationContent {
  std::string title, body;
  std::string categoryId;
  std::string smallIcon;
};

struct PendingNotification {
  int id = 0;
  NotificationContent content;
};

class NotificationClient {
 public:
  using PendingHandler = std::function<void(const std::vector<PendingNotification>&)>;

  virtual ~NotificationClient() = default;

  // The list as it is now, answered later on the main thread.
  virtual void GetPending(PendingHandler handler) = 0;
  // Returns the new notification's id.
  virtual int Schedule(const NotificationContent& content, engine::TimeSpan delay) = 0;
  virtual void Cancel(int id) = 0;
};

}  // namespace services
