/*
 * Holds one process-wide pointer to the current ad flow; while it is null, Current hands out a
 * static object that answers skip synchronously.
 */
#include "core/rewarded_ads.h"

namespace {

class SkipRewardedAds final : public RewardedAds {
 public:
  void ShowRewardAds(AdsLocation, AdsCallBack adsCallBack) override {
    if (adsCallBack) adsCallBack(AdsResult::skip);
  }
};

SkipRewardedAds standIn;
RewardedAds* installed = nullptr;

}  // namespace

RewardedAds& RewardedAds::Current() {
  return installed ? *installed : standIn;
}

void RewardedAds::Install(RewardedAds* ads) {
  installed = ads;
}
