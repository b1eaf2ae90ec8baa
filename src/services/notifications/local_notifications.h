// Reminders on the desktop: a pending list kept while the game runs, shown through the desktop's notification service
// when each falls due. Like a phone's system, it can deliver while the game's frames stand still (a minimised window),
// from a waiter of its own. Every delivery is also kept for inspection.
#pragma once

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/time/clock.h"
#include "services/analytics/json_lines.h"
#include "services/notifications/notification_client.h"

namespace services {

class LocalNotifications final : public NotificationClient {
 public:
  // Small icons are the pictures art/service/<name>, drawn into `iconFolder` when first needed; `logFile` records
  // what is scheduled and delivered. The desktop shows them as coming from `appName`.
  LocalNotifications(std::shared_ptr<const engine::Clock> clock, std::filesystem::path iconFolder,
                     std::filesystem::path logFile, std::string appName);
  ~LocalNotifications() override;

  JsonLines log;
  // Off, deliveries are only logged: tests and machines without a desktop session.
  std::atomic<bool> showsOnDesktop = true;

  // Starts the waiter that delivers by the system's clock while no frames run. Tests, which move a clock of their own,
  // leave it off.
  void DeliverInBackground();
  std::vector<PendingNotification> pending() const;
  // Delivers what has fallen due by the device's clock. Runs every frame by itself.
  void DeliverDue();

  void GetPending(PendingHandler handler) override;
  int Schedule(const NotificationContent& content, engine::TimeSpan delay) override;
  void Cancel(int id) override;

 private:
  struct Due {
    PendingNotification notification;
    engine::DateTime dueUtc;
    std::filesystem::path icon;
  };

  std::vector<Due> TakeDueLocked(engine::DateTime utcNow);
  void Show(const Due& due);
  void Wait();
  std::filesystem::path IconFile(const std::string& name);

  std::shared_ptr<const engine::Clock> clock_;
  std::filesystem::path iconFolder_;
  std::string appName_;
  int lastId_ = 0;

  mutable std::mutex mutex_;  // guards what follows, which the waiter shares
  std::condition_variable changed_;
  std::vector<Due> pending_;
  std::vector<Due> shownByWaiter_;  // for the main thread to log
  std::vector<std::string> warnings_;
  bool isStopping_ = false;

  std::mutex showing_;  // one call into the desktop's service at a time
  bool isDesktopReady_ = false;
  std::thread waiter_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace services
