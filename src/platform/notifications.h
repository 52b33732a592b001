#pragma once
// The device's local notification service: channels, notifications scheduled for a moment, and
// cancelling all of them. The desktop implementation keeps the schedule itself: it records each
// notification, with what became of it, as a JSON line in the data folder (notifications.jsonl)
// and, when its time comes while the game runs, hands it to the desktop's notification service
// through a presenter, or logs it when there is none.

#include <optional>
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

// Puts a due notification on the desktop.
class NotificationPresenter {
 public:
  virtual ~NotificationPresenter() = default;
  // False when the desktop did not take it.
  virtual bool Show(const LocalNotification& notification) = 0;
  // Takes back everything shown so far.
  virtual void CloseAll() {}
};

// The desktop service: recorded in the data folder, shown through the presenter or logged.
class RecordedNotifications final : public Notifications {
 public:
  static constexpr const char* kFileName = "notifications.jsonl";

  // The one the game uses unless another service is installed.
  static RecordedNotifications& Desktop();

  void RegisterChannel(const NotificationChannel& channel) override;
  void Schedule(const LocalNotification& notification) override;
  void CancelAll() override;
  void Poll(Clock::TimePoint now) override;

  const std::vector<LocalNotification>& Pending() const { return pending_; }
  // Forgets channels and pending notifications; the presenter stays.
  void Clear();
  // Not owned; null logs due notifications instead.
  void SetPresenter(NotificationPresenter* presenter) { presenter_ = presenter; }

 private:
  // `onDesktop`, for a shown one: whether the desktop took it or it was only logged.
  void Record(const std::string& action, const LocalNotification* notification,
              std::optional<bool> onDesktop = std::nullopt);

  NotificationPresenter* presenter_ = nullptr;
  std::vector<NotificationChannel> channels_;
  std::vector<LocalNotification> pending_;
};

}  // namespace platform
