#pragma once
// The ad set-up of one platform, designer data: which kinds of ad are used, their ad unit
// identifiers, the interstitial caps, and the void channels each SDK callback raises. The
// rewarded channels must be the ones the game manager's rewarded flow listens to.

#include <memory>
#include <string>
#include <string_view>

#include "core/event_channel_so.h"
#include "platform/math.h"
#include "platform/resources.h"

namespace KVR::MaxMediation {

using Channel = KVR::Events::VoidEventChannelSO*;  // may be null: nothing is raised

struct AdsConfig {
  static constexpr std::string_view AssetNameAndroid = "Ads config android";
  static constexpr std::string_view AssetNameIOS = "Ads config ios";
  static constexpr std::string_view AssetNameCommon = "Ads config android-ios";
  // The desktop build plays as the Android one does.
  static constexpr std::string_view AssetName = AssetNameAndroid;

  bool isBlockAds = false;
  std::string sdkKey;

  bool banner_isUse = false;
  std::string banner_id;
  int banner_position = 0;
  platform::Color banner_backgroundColor = platform::Color::white();
  Channel banner_OnAdLoadedEvent = nullptr, banner_OnAdLoadFailedEvent = nullptr,
          banner_OnAdClickedEvent = nullptr, banner_OnAdRevenuePaidEvent = nullptr,
          banner_OnAdExpandedEvent = nullptr, banner_OnAdCollapsedEvent = nullptr;

  bool inter_isUse = false;
  std::string inter_id;
  float inter_interval = 15;  // game seconds after an interstitial before the next
  Channel inter_OnAdLoadedEvent = nullptr, inter_OnAdLoadFailedEvent = nullptr,
          inter_OnAdDisplayedEvent = nullptr, inter_OnAdClickedEvent = nullptr,
          inter_OnAdRevenuePaidEvent = nullptr, inter_OnAdHiddenEvent = nullptr,
          inter_OnAdDisplayFailedEvent = nullptr;

  bool reward_isUse = false;
  std::string reward_id;
  float reward_interval = 20;  // game seconds after a rewarded ad without interstitials
  Channel reward_OnAdLoadedEvent = nullptr, reward_OnAdLoadFailedEvent = nullptr,
          reward_OnAdDisplayedEvent = nullptr, reward_OnAdClickedEvent = nullptr,
          reward_OnAdRevenuePaidEvent = nullptr, reward_OnAdHiddenEvent = nullptr,
          reward_OnAdDisplayFailedEvent = nullptr, reward_OnAdReceivedRewardEvent = nullptr;

  bool openApp_isUse = false;
  std::string openApp_id;
  Channel appOpen_OnAdLoadedEvent = nullptr, appOpen_OnAdLoadFailedEvent = nullptr,
          appOpen_OnAdDisplayedEvent = nullptr, appOpen_OnAdDisplayFailedEvent = nullptr,
          appOpen_OnAdClickedEvent = nullptr, appOpen_OnAdRevenuePaidEvent = nullptr,
          appOpen_OnAdHiddenEvent = nullptr;

  // Reads a config asset; a problem throws platform::ContentError naming the file and field.
  static std::unique_ptr<AdsConfig> Load(std::string_view resourceName);
  static std::unique_ptr<AdsConfig> FromJson(const platform::Json& json, const std::string& file);
};

}  // namespace KVR::MaxMediation
