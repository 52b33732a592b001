/*
 * Holds scheduled notifications in a list until polling finds them due, then offers each to the
 * presenter and logs it either way. Scheduling, showing and cancelling each append one line per
 * notification to a record file. There is no timer here, so a notification appears at the first
 * poll at or after its time, not at the time itself.
 */
#include "platform/notifications.h"

#include <algorithm>
#include <fstream>
#include <optional>

#include "platform/log.h"
#include "platform/resources.h"
#include "platform/storage.h"

namespace platform {

namespace {

Notifications* installed = nullptr;

// The cast drops the fraction of a millisecond: 1999 microseconds give 1.
long long EpochMs(Clock::TimePoint time) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count();
}

}  // namespace

RecordedNotifications& RecordedNotifications::Desktop() {
  static RecordedNotifications service;
  return service;
}

Notifications& Notifications::Current() {
  return installed ? *installed : RecordedNotifications::Desktop();
}

void Notifications::Install(Notifications* service) {
  installed = service;
  // A fresh process has nothing pending.
  if (!service) RecordedNotifications::Desktop().Clear();
}

void RecordedNotifications::RegisterChannel(const NotificationChannel& channel) {
  // Registering a channel again is harmless, as on a phone.
  auto same = [&](const NotificationChannel& c) { return c.id == channel.id; };
  if (std::find_if(channels_.begin(), channels_.end(), same) == channels_.end()) {
    channels_.push_back(channel);
  }
}

void RecordedNotifications::Schedule(const LocalNotification& notification) {
  pending_.push_back(notification);
  Log::Info("notification scheduled on \"" + notification.channelId + "\": " + notification.title);
  Record("scheduled", &notification);
}

void RecordedNotifications::CancelAll() {
  // This comes before the empty check because notifications already shown have left `pending_`,
  // yet still have to be taken back from the desktop.
  if (presenter_) presenter_->CloseAll();
  if (pending_.empty()) return;
  Log::Info("notifications cancelled: " + std::to_string(pending_.size()));
  for (const LocalNotification& n : pending_) Record("cancelled", &n);
  pending_.clear();
}

void RecordedNotifications::Poll(Clock::TimePoint now) {
  for (auto it = pending_.begin(); it != pending_.end();) {
    // A time equal to `now` is due, and so is one long past, so overdue notifications all come out
    // in one poll, in the order they were scheduled.
    if (it->fireTime > now) {
      ++it;
      continue;
    }
    const bool onDesktop = presenter_ && presenter_->Show(*it);
    Log::Info(std::string(onDesktop ? "notification on the desktop: " : "notification: ") +
              it->title + " - " + it->text);
    // Recording has to precede the erase, which destroys the notification that `it` points to.
    Record("shown", &*it, onDesktop);
    it = pending_.erase(it);
  }
}

void RecordedNotifications::Clear() {
  channels_.clear();
  pending_.clear();
}

void RecordedNotifications::Record(const std::string& action, const LocalNotification* n,
                                   std::optional<bool> onDesktop) {
  Json line = Json::object();
  line["time_ms"] = EpochMs(Clock::Current().UtcNow());
  line["action"] = action;
  if (n) {
    line["channel"] = n->channelId;
    line["title"] = n->title;
    line["text"] = n->text;
    line["small_icon"] = n->smallIcon;
    line["large_icon"] = n->largeIcon;
    line["fire_time_ms"] = EpochMs(n->fireTime);
  }
  if (onDesktop) line["desktop"] = *onDesktop;
  const std::filesystem::path file = Storage::PathFor(kFileName);
  std::error_code ec;
  std::filesystem::create_directories(file.parent_path(), ec);
  // Opened in append mode for each line, so earlier lines stay. If the folder or file can't be
  // made, the line is dropped and the game goes on.
  std::ofstream out(file, std::ios::app);
  if (out) out << line.dump() << '\n';
}

}  // namespace platform
