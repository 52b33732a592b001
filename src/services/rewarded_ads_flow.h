#pragma once
// The rewarded flow behind RewardedAds::Current(): a request raises the overlay's channel,
// rewires one-shot listeners onto the game manager's rewarded channels (dropping those of any
// earlier request), resets the outcome and asks the ad manager to show. The caller's callback
// comes when the ad closes, with `success` only if the SDK's received-reward callback came
// first; with no ad ready nothing comes back and the overlay deals with the wait.
//
// Also the app-open entry points, which no placement of the game calls.

#include <functional>

#include "core/rewarded_ads.h"

// The outcome of the latest rewarded request.
struct AdsStatus {
  AdsResult adsResult = AdsResult::skip;
};

class RewardedAdsFlow final : public RewardedAds {
 public:
  using OpenAdsCallBack = std::function<void()>;

  AdsStatus adsStatus;

  void ShowRewardAds(AdsLocation adsLocation, AdsCallBack adsCallBack) override;
  AdsResult GetAdsResult() const { return adsStatus.adsResult; }
  void CompleteAds() { adsStatus.adsResult = AdsResult::success; }

  void ShowOpenAds(OpenAdsCallBack openAdsCallBack);
  void LoadOpenAds(OpenAdsCallBack onLoadDone, OpenAdsCallBack onLoadFailed);

  // The process's flow, the one the Bootstrap installs.
  static RewardedAdsFlow& Instance();

 private:
  void CallEventAdsDisplayed();
  void RaiseAdDisplayed();
  void RaiseAdDisplayedFailed();
  void ReceivedReward();
  void CallHideEvent();

  AdsLocation adsLocation_ = AdsLocation::ads_booster;
  AdsCallBack adsCallBack_;
  OpenAdsCallBack openAdsCallBack_, onLoadDone_, onLoadFailed_;
};
