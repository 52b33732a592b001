#pragma once
// The popup, map-progress and ad analytics sinks, written through GALog. Start-up installs them
// with the analytics manager; ResetGameState puts the silent sinks back.

#include "services/ads_analytics.h"
#include "services/level_analytics.h"
#include "ui/popup_analytics.h"

class GAAnalyticsSinks final : public PopupAnalytics, public LevelAnalytics, public AdsAnalytics {
 public:
  void LogUIAppear(const std::string& sceneName, PopupType popupType) override;
  void LogLevelPassed(const LevelData& levelData) override;
  void LogOfflineReward(const LevelData& levelData, bool adsClaim) override;

  void ShowRewardedAds(bool internetAvailable, AdsLocation placement) override;
  void RewardedAdsSuccess(AdsLocation placement, AdsResult result) override;
  void AdImpression(const std::string& adPlatform, const std::string& adSource,
                    const std::string& adUnitName, const std::string& adFormat, double value,
                    const std::string& currency) override;
  void LastPlacement(AdsLocation placement) override;
  void TotalRewardedAds(int adsRewardCount) override;

  // Creates the analytics manager and installs the sinks (idempotent).
  static void Start();
};
