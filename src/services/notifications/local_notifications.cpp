#include "services/notifications/local_notifications.h"

#include <libnotify/notify.h>

#include <nlohmann/json.hpp>

#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/render/bitmap.h"
#include "services/main_thread.h"

namespace services {

LocalNotifications::LocalNotifications(std::shared_ptr<const engine::Clock> clock, std::filesystem::path iconFolder,
                                       std::filesystem::path logFile)
    : log(std::move(logFile)), clock_(std::move(clock)), iconFolder_(std::move(iconFolder)) {
  EveryFrame([alive = std::weak_ptr<bool>(alive_), this] {
    if (alive.expired()) return false;
    DeliverDue();
    return true;
  });
}

LocalNotifications::~LocalNotifications() {
  if (isDesktopReady_) notify_uninit();
}

void LocalNotifications::GetPending(PendingHandler handler) {
  // The list as it is when asked, even if the caller schedules more before the answer.
  PostToMainThread([snapshot = pending_, handler = std::move(handler)] {
    if (handler) handler(snapshot);
  });
}

int LocalNotifications::Schedule(const NotificationContent& content, engine::TimeSpan delay) {
  pending_.push_back({++lastId_, content});
  dueTimes_.push_back(clock_->UtcNow() + delay);
  log.Append({{"event", "scheduled"},
              {"id", lastId_},
              {"category", content.categoryId},
              {"title", content.title},
              {"seconds", delay.TotalSeconds()}});
  return lastId_;
}

void LocalNotifications::Cancel(int id) {
  for (size_t i = 0; i < pending_.size(); ++i) {
    if (pending_[i].id != id) continue;
    pending_.erase(pending_.begin() + static_cast<std::ptrdiff_t>(i));
    dueTimes_.erase(dueTimes_.begin() + static_cast<std::ptrdiff_t>(i));
    log.Append({{"event", "cancelled"}, {"id", id}});
    return;
  }
}

void LocalNotifications::DeliverDue() {
  const engine::DateTime now = clock_->UtcNow();
  for (size_t i = 0; i < pending_.size();) {
    if (dueTimes_[i] > now) {
      ++i;
      continue;
    }
    const PendingNotification due = pending_[i];
    pending_.erase(pending_.begin() + static_cast<std::ptrdiff_t>(i));
    dueTimes_.erase(dueTimes_.begin() + static_cast<std::ptrdiff_t>(i));
    log.Append({{"event", "delivered"},
                {"id", due.id},
                {"category", due.content.categoryId},
                {"title", due.content.title},
                {"body", due.content.body}});
    Show(due.content);
  }
}

void LocalNotifications::Show(const NotificationContent& content) {
  if (!showsOnDesktop) return;
  if (!isDesktopReady_) {
    isDesktopReady_ = notify_init("Pellido");
    if (!isDesktopReady_) {
      showsOnDesktop = false;
      engine::Log::Warning("No desktop notifications here; reminders are only logged");
      return;
    }
  }
  const std::filesystem::path icon = IconFile(content.smallIcon);
  NotifyNotification* notification =
      notify_notification_new(content.title.c_str(), content.body.c_str(), icon.empty() ? nullptr : icon.c_str());
  notify_notification_set_category(notification, content.categoryId.c_str());
  GError* error = nullptr;
  if (!notify_notification_show(notification, &error)) {
    engine::Log::Warning("A reminder could not be shown: {}", error ? error->message : "unknown");
    if (error) g_error_free(error);
    showsOnDesktop = false;
  }
  g_object_unref(G_OBJECT(notification));
}

std::filesystem::path LocalNotifications::IconFile(const std::string& name) {
  static constexpr int kIconPixels = 128;
  const std::filesystem::path file = iconFolder_ / (name + ".png");
  const std::string asset = "art/service/" + name + ".svg";
  if (std::filesystem::exists(file) || !engine::Assets::Exists(asset)) return std::filesystem::exists(file) ? file : "";
  const auto picture = engine::Bitmap::FromSvg(engine::Assets::Read(asset), kIconPixels, kIconPixels);
  if (!picture) return {};
  std::filesystem::create_directories(iconFolder_);
  picture->SavePng(file);
  return file;
}

}  // namespace services
