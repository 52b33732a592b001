#pragma once
// Where the ad events of analytics go: one method per event or user property, named after it,
// with its parameters. The analytics service installs its own sink; until it does, the events
// are dropped, so the ad flow never needs to know whether analytics exist.

#include <string>

#include "core/rewarded_ads.h"

class AdsAnalytics {
 public:
  virtual ~AdsAnalytics() = default;
  // "show_rewarded_ads": a rewarded ad was displayed.
  virtual void ShowRewardedAds(bool /*internetAvailable*/, AdsLocation /*placement*/) {}
  // "rewarded_ads_success": a rewarded ad closed, with the result its caller gets.
  virtual void RewardedAdsSuccess(AdsLocation /*placement*/, AdsResult /*result*/) {}
  // "ad_impression": revenue paid for a shown ad, in this parameter order.
  virtual void AdImpression(const std::string& /*adPlatform*/, const std::string& /*adSource*/,
                            const std::string& /*adUnitName*/, const std::string& /*adFormat*/,
                            double /*value*/, const std::string& /*currency*/) {}
  // User property "last_placement".
  virtual void LastPlacement(AdsLocation /*placement*/) {}
  // User property "total_rewarded_ads", after the saved count was raised.
  virtual void TotalRewardedAds(int /*adsRewardCount*/) {}

  // The installed sink, or the silent one.
  static AdsAnalytics& Current();
  // Not owned; null puts the silent sink back.
  static void Install(AdsAnalytics* sink);
};

// The texts analytics sends for a placement and a result: the value names exactly.
const char* AdsLocationName(AdsLocation location);
const char* AdsResultName(AdsResult result);
