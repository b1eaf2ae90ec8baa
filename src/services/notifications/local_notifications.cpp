/*
 * Schedule puts reminders in pending_, and two sides take them out when due: DeliverDue once a
 * frame by the given clock, and, if started, a waiter thread by the system's clock. The waiter
 * only shows reminders and leaves them, with any warnings, for the next frame to log. mutex_
 * guards the lists the two share, while showing_ lets one thread at a time use the desktop. Show
 * takes mutex_ itself to add a warning, so it must be called without it.
 */
#include "services/notifications/local_notifications.h"

#include <libnotify/notify.h>

#include <nlohmann/json.hpp>

#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/render/bitmap.h"
#include "services/main_thread.h"

namespace services {

namespace {
// The waiter looks again at least this often, so a changed system clock is noticed.
constexpr auto kLongestWait = std::chrono::seconds(1);
constexpr int kIconPixels = 128;
}  // namespace

LocalNotifications::LocalNotifications(std::shared_ptr<const engine::Clock> clock, std::filesystem::path iconFolder,
                                       std::filesystem::path logFile, std::string appName)
    : log(std::move(logFile)),
      clock_(std::move(clock)),
      iconFolder_(std::move(iconFolder)),
      appName_(std::move(appName)) {
  EveryFrame([alive = std::weak_ptr<bool>(alive_), this] {
    if (alive.expired()) return false;
    DeliverDue();
    return true;
  });
}

LocalNotifications::~LocalNotifications() {
  {
    // Set under the lock, so the waiter cannot miss it between its test and its wait.
    std::lock_guard lock(mutex_);
    isStopping_ = true;
  }
  changed_.notify_all();
  // Joined before notify_uninit, as the waiter may still be showing a reminder.
  if (waiter_.joinable()) waiter_.join();
  if (isDesktopReady_) notify_uninit();
}

// Further calls keep the one thread. Until the first, reminders are delivered only while frames
// run.
void LocalNotifications::DeliverInBackground() {
  if (!waiter_.joinable()) waiter_ = std::thread([this] { Wait(); });
}

std::vector<PendingNotification> LocalNotifications::pending() const {
  std::lock_guard lock(mutex_);
  std::vector<PendingNotification> list;
  for (const Due& each : pending_) list.push_back(each.notification);
  return list;
}

void LocalNotifications::GetPending(PendingHandler handler) {
  // The list as it is when asked, even if the caller schedules more before the answer.
  PostToMainThread([snapshot = pending(), handler = std::move(handler)] {
    if (handler) handler(snapshot);
  });
}

int LocalNotifications::Schedule(const NotificationContent& content, engine::TimeSpan delay) {
  // The icon may have to be drawn and saved, so it is made here, before the lock is taken. A delay
  // of zero or less is due at the next look.
  Due due{{++lastId_, content}, clock_->UtcNow() + delay, IconFile(content.smallIcon)};
  log.Append({{"event", "scheduled"},
              {"id", lastId_},
              {"category", content.categoryId},
              {"title", content.title},
              {"seconds", delay.TotalSeconds()}});
  {
    std::lock_guard lock(mutex_);
    pending_.push_back(std::move(due));
  }
  // Wakes the waiter to look at once instead of at the end of its wait.
  changed_.notify_all();
  return lastId_;
}

void LocalNotifications::Cancel(int id) {
  std::lock_guard lock(mutex_);
  // A reminder already taken for delivery is no longer in the list; nothing is cancelled or logged
  // then.
  if (std::erase_if(pending_, [id](const Due& each) { return each.notification.id == id; }) > 0)
    log.Append({{"event", "cancelled"}, {"id", id}});
}

// The caller holds mutex_. Finding and removing happen under that one lock, so a reminder goes
// either to the frame or to the waiter, not to both. One due exactly now is taken.
std::vector<LocalNotifications::Due> LocalNotifications::TakeDueLocked(engine::DateTime utcNow) {
  std::vector<Due> due;
  std::erase_if(pending_, [&](Due& each) {
    if (each.dueUtc > utcNow) return false;
    due.push_back(std::move(each));
    return true;
  });
  return due;
}

void LocalNotifications::DeliverDue() {
  std::vector<Due> due, shownAway;
  std::vector<std::string> warnings;
  {
    std::lock_guard lock(mutex_);
    due = TakeDueLocked(clock_->UtcNow());
    shownAway.swap(shownByWaiter_);
    warnings.swap(warnings_);
  }
  // Outside the lock, because drawing on the desktop may take time and a failure locks mutex_ to
  // warn.
  for (const Due& each : due) Show(each);
  {
    std::lock_guard lock(mutex_);
    // Picks up what Show has just added, so it is logged in this frame and not the next.
    warnings.insert(warnings.end(), warnings_.begin(), warnings_.end());
    warnings_.clear();
  }
  // Those the waiter showed came earlier, so they are logged first.
  due.insert(due.begin(), shownAway.begin(), shownAway.end());
  for (const Due& each : due) {
    const NotificationContent& content = each.notification.content;
    log.Append({{"event", "delivered"},
                {"id", each.notification.id},
                {"category", content.categoryId},
                {"title", content.title},
                {"body", content.body}});
  }
  for (const std::string& warning : warnings) engine::Log::Warning("{}", warning);
}

// The waiter goes by the system's clock: while no frames run, it is the only clock there is.
void LocalNotifications::Wait() {
  const engine::SystemClock system;
  std::unique_lock lock(mutex_);
  while (!isStopping_) {
    // Gives up mutex_ while waiting. No condition is passed, as every wake, for whatever reason,
    // leads to a look at the list.
    changed_.wait_for(lock, kLongestWait);
    if (isStopping_) break;
    std::vector<Due> due = TakeDueLocked(system.UtcNow());
    if (due.empty()) continue;
    // Handed to the next frame's record before the lock opens, so that no frame finds a reminder in neither list.
    shownByWaiter_.insert(shownByWaiter_.end(), due.begin(), due.end());
    // Show locks mutex_ when it warns and would block on this very thread otherwise.
    lock.unlock();
    for (const Due& each : due) Show(each);
    lock.lock();
  }
}

void LocalNotifications::Show(const Due& due) {
  if (!showsOnDesktop) return;
  // Keeps the frame and the waiter from both starting the library on a first reminder.
  std::lock_guard showing(showing_);
  const auto warn = [this](std::string warning) {
    std::lock_guard lock(mutex_);
    warnings_.push_back(std::move(warning));
  };
  if (!isDesktopReady_) {
    isDesktopReady_ = notify_init(appName_.c_str());
    if (!isDesktopReady_) {
      // After one failure the desktop is not tried again; later reminders return at the top and
      // are still logged by DeliverDue.
      showsOnDesktop = false;
      return warn("No desktop notifications here; reminders are only logged");
    }
  }
  const NotificationContent& content = due.notification.content;
  NotifyNotification* notification = notify_notification_new(content.title.c_str(), content.body.c_str(),
                                                             due.icon.empty() ? nullptr : due.icon.c_str());
  notify_notification_set_category(notification, content.categoryId.c_str());
  GError* error = nullptr;
  if (!notify_notification_show(notification, &error)) {
    warn(std::string("A reminder could not be shown: ") + (error ? error->message : "unknown"));
    if (error) g_error_free(error);
    showsOnDesktop = false;
  }
  // Gives back the reference that notify_notification_new returned, whether or not it was shown.
  g_object_unref(G_OBJECT(notification));
}

// Turns "gift" into gift.png in the icon folder, drawn from art/service/gift.svg the first time
// and reused after that. An empty path means no such picture, and Show then passes no icon.
std::filesystem::path LocalNotifications::IconFile(const std::string& name) {
  const std::filesystem::path file = iconFolder_ / (name + ".png");
  if (std::filesystem::exists(file)) return file;
  const std::string asset = "art/service/" + name + ".svg";
  if (!engine::Assets::Exists(asset)) return {};
  const auto picture = engine::Bitmap::FromSvg(engine::Assets::Read(asset), kIconPixels, kIconPixels);
  if (!picture) return {};
  std::filesystem::create_directories(iconFolder_);
  picture->SavePng(file);
  return file;
}

}  // namespace services
