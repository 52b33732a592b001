#pragma once
// The invitation back: when the game goes to the background, one notification is scheduled for
// the moment the banked offline revenue reaches three hours; coming back cancels it. Nothing is
// scheduled on the first two maps or once three hours are banked.

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "platform/component.h"

class MobileNotificationManager : public platform::Component {
 public:
  static constexpr const char* OFFLINE_REWARD_CHANNEL_NAME = "Offline Reward Notification";
  static constexpr const char* TIME_12H00_CHANNEl_NAME = "Cool Tarvik Notification";
  static constexpr const char* TIME_18H00_CHANNEl_NAME = "So Cool Tarvik Notification";
  static constexpr const char* TIME_23H00_CHANNEl_NAME = "Tarvik Sleep Notification";
  static constexpr int kOfflineMinutes = 180;

  // Localisation keys (table "UI"); one title and one text are picked at random.
  std::vector<std::string> titles = {"notification_title_1", "notification_title_2"};
  std::vector<std::string> descriptions = {"notification_text_1", "notification_text_2"};

  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;

  void RegisterAllChanngel();
  void RegisterNotificationOfflineReward();
  void RegisterAllNotications() { RegisterNotificationOfflineReward(); }
  void RemoveAllNotifications();

  // For a developer watching the desktop: the offline notification falls due this long after
  // the game leaves the foreground instead of at three hours banked (the gates stay). Unset
  // in play; std::nullopt puts the three hours back.
  static void SetDelayOverride(std::optional<std::chrono::seconds> delay);
  static std::optional<std::chrono::seconds> DelayOverride();
};
