/*
 * Schedules a reminder when the app is paused and cancels it when the app resumes. The fire time
 * comes from the offline minutes banked so far, read at the moment of pausing, and the texts are
 * picked at random from localisation keys. Channels are registered in Start, ahead of a reminder
 * that names one, and Update polls the service with the current UTC time.
 */
#include "progression/mobile_notification_manager.h"

#include <chrono>

#include "common/random_master.h"
#include "data/data_manager.h"
#include "platform/clock.h"
#include "platform/localization.h"
#include "platform/notifications.h"
#include "progression/current_map.h"
#include "progression/offline_revenue_ui.h"

namespace {

// Shared by the whole process, not per component: the static setter writes it and the next pause
// reads it.
std::optional<std::chrono::seconds> delayOverride;

std::string PickText(const std::vector<std::string>& keys) {
  const std::optional<std::string> key = KVR::Common::RandomMaster::RandomInList(keys);
  // An empty key list yields no key, and the text is then an empty string.
  return key ? platform::Localization::Instance().Evaluate("UI", *key, {}) : "";
}

}  // namespace

void MobileNotificationManager::Start() {
  RegisterAllChanngel();
}

void MobileNotificationManager::Update() {
  platform::Notifications::Current().Poll(platform::Clock::Current().UtcNow());
}

void MobileNotificationManager::OnApplicationPause(bool paused) {
  if (paused) {
    RegisterNotificationOfflineReward();
  } else {
    RemoveAllNotifications();
  }
}

void MobileNotificationManager::RegisterAllChanngel() {
  platform::Notifications& service = platform::Notifications::Current();
  service.RegisterChannel({OFFLINE_REWARD_CHANNEL_NAME, "Channel Offline Reward", "channel 1"});
  service.RegisterChannel({TIME_12H00_CHANNEl_NAME, "Channel Time 1", "channel 2"});
  service.RegisterChannel({TIME_18H00_CHANNEl_NAME, "Channel Time 2", "channel 3"});
  service.RegisterChannel({TIME_23H00_CHANNEl_NAME, "Channel Time 4", "channel 4"});
}

void MobileNotificationManager::RegisterNotificationOfflineReward() {
  OfflineData& offline = DataManager::Instance().LocalData().offlineData;
  const float banked = offline.GetOfflineMin(OfflineRevenueUI::CapMinutes());
  // The map index counts from 0, so indices 0 and 1 get no reminder.
  if (banked >= kOfflineMinutes || current_map::Index() < 2) return;
  platform::LocalNotification notification;
  notification.channelId = OFFLINE_REWARD_CHANNEL_NAME;
  notification.title = PickText(titles);
  notification.text = PickText(descriptions);
  notification.smallIcon = "app_icon_small";
  notification.largeIcon = "app_icon_large";
  notification.bigText = true;
  // Both branches are minutes held as a double, so fractions survive: 60.5 minutes banked gives
  // 119.5 to wait, and an override of 30 seconds gives 0.5.
  const auto wait = delayOverride
                        ? std::chrono::duration<double, std::ratio<60>>(*delayOverride)
                        : std::chrono::duration<double, std::ratio<60>>(kOfflineMinutes - banked);
  notification.fireTime = platform::Clock::Current().UtcNow() +
                          std::chrono::duration_cast<platform::Clock::TimePoint::duration>(wait);
  platform::Notifications::Current().Schedule(notification);
}

void MobileNotificationManager::SetDelayOverride(std::optional<std::chrono::seconds> delay) {
  delayOverride = delay;
}

std::optional<std::chrono::seconds> MobileNotificationManager::DelayOverride() {
  return delayOverride;
}

void MobileNotificationManager::RemoveAllNotifications() {
  platform::Notifications::Current().CancelAll();
}
