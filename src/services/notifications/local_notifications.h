// Reminders on the desktop: a pending list kept by the game while it runs, shown through the desktop's notification
// service when each falls due. Every delivery is also kept for inspection.
#pragma once

#include <memory>
#include <vector>

#include "engine/time/clock.h"
#include "services/analytics/json_lines.h"
#include "services/notifications/notification_client.h"

namespace services {

class LocalNotifications final : public NotificationClient {
 public:
  // Small icons are the pictures art/service/<name>, drawn into `iconFolder` when first shown; `logFile` records
  // what is scheduled and delivered.
  LocalNotifications(std::shared_ptr<const engine::Clock> clock, std::filesystem::path iconFolder,
                     std::filesystem::path logFile);
  ~LocalNotifications() override;

  JsonLines log;
  // Off, deliveries are only logged: tests and machines without a desktop session.
  bool showsOnDesktop = true;

  const std::vector<PendingNotification>& pending() const { return pending_; }
  // Delivers what has fallen due by the device's clock.
  void DeliverDue();

  void GetPending(PendingHandler handler) override;
  int Schedule(const NotificationContent& content, engine::TimeSpan delay) override;
  void Cancel(int id) override;

 private:
  void Show(const NotificationContent& content);
  std::filesystem::path IconFile(const std::string& name);

  std::shared_ptr<const engine::Clock> clock_;
  std::filesystem::path iconFolder_;
  std::vector<PendingNotification> pending_;
  std::vector<engine::DateTime> dueTimes_;  // beside pending_
  int lastId_ = 0;
  bool isDesktopReady_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace services
