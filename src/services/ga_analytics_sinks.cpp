/*
 * Passes the popup, map-progress and ad sink calls on to GALog, except ad impressions, which go to
 * GAManager directly. One static object serves all three sink interfaces, and Start installs it in
 * each of them after asking for the manager. GALog sends only through a manager that has already
 * loaded, so a forwarded call made without one is dropped.
 */
#include "services/ga_analytics_sinks.h"

#include <sstream>

#include "services/ga_log.h"
#include "services/ga_manager.h"

void GAAnalyticsSinks::LogUIAppear(const std::string& sceneName, PopupType popupType) {
  GALog::LogUIAppear(sceneName, popupType);
}

void GAAnalyticsSinks::LogLevelPassed(const LevelData& levelData) {
  GALog::LogLevelPassed(levelData);
}

void GAAnalyticsSinks::LogOfflineReward(const LevelData& levelData, bool adsClaim) {
  GALog::LogOfflineReward(levelData, adsClaim);
}

// The arguments change places here: GALog takes the placement first and the connection flag
// second.
void GAAnalyticsSinks::ShowRewardedAds(bool internetAvailable, AdsLocation placement) {
  GALog::LogShowRewardAds(placement, internetAvailable);
}

void GAAnalyticsSinks::RewardedAdsSuccess(AdsLocation placement, AdsResult result) {
  GALog::LogRewardedAdsSuccess(placement, result);
}

void GAAnalyticsSinks::AdImpression(const std::string& adPlatform, const std::string& adSource,
                                    const std::string& adUnitName, const std::string& adFormat,
                                    double value, const std::string& currency) {
  // Straight to the manager, in the revenue report's own parameter order.
  std::ostringstream revenue;
  // Default stream formatting keeps six significant digits, so 0.0123456789 is sent as
  // "0.0123457".
  revenue << value;
  GAManager::Instance().LogEvent("ad_impression", {{"ad_platform", adPlatform},
                                                   {"ad_source", adSource},
                                                   {"ad_unit_name", adUnitName},
                                                   {"ad_format", adFormat},
                                                   {"value", revenue.str()},
                                                   {"currency", currency}});
}

void GAAnalyticsSinks::LastPlacement(AdsLocation placement) {
  GALog::SetLastPlacement(placement);
}

void GAAnalyticsSinks::TotalRewardedAds(int adsRewardCount) {
  GALog::SetTotalRewardedAds(adsRewardCount);
}

void GAAnalyticsSinks::Start() {
  // Lives for the process; the installed pointers are dropped again by ResetGameState.
  static GAAnalyticsSinks sinks;
  // Called for its side effect: it loads the manager that GALog later finds through Created().
  GAManager::Instance();
  PopupAnalytics::Install(&sinks);
  LevelAnalytics::Install(&sinks);
  AdsAnalytics::Install(&sinks);
}
