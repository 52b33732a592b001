#pragma once
// The device's local notification service: channels, notifications scheduled for a moment, and
// cancelling all of them. The desktop implementation has no notification daemon to hand them to:
// it logs each one and records it, with what became of it, as a JSON line in the data folder
// (notifications.jsonl), and "shows" a notification when its time comes while the game runs.

#include <string>
#include <vector>

#include "platform/clock.h"

namespace platform {

struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
};

struct LocalNotification {
  std::string channelId;
  std::string title;
  std::string text;
  std::string smallIcon;
  std::string largeIcon;
  bool bigText = true;
  Clock::TimePoint fireTime;
};

class Notifications {
 public:
  virtual ~Notifications() = default;
  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  virtual void Schedule(const LocalNotification& notification) = 0;
  // Every scheduled and shown notification of the game.
  virtual void CancelAll() = 0;
  // Shows what is due at `now`; the game calls it every frame, paused or not.
  virtual void Poll(Clock::TimePoint /*now*/) {}

  // The installed service, or the desktop one.
  static Notifications& Current();
  // Not owned; null puts the desktop one back.
  static void Install(Notifications* service);
};

// The desktop service: logged and recorded in the data folder.
class RecordedNotifications final : public Notifications {
 public:
  static constexpr const char* kFileName = "notifications.jsonl";

  void RegisterChannel(const NotificationChannel& channel) override;
  void Schedule(const LocalNotification& notification) override;
  void CancelAll() override;
  void Poll(Clock::TimePoint now) override;

  const std::vector<LocalNotification>& Pending() const { return pending_; }
  void Clear();

 private:
  void Record(const std::string& action, const LocalNotification* notification);

  std::vector<NotificationChannel> channels_;
  std::vector<LocalNotification> pending_;
};

}  // namespace platform
