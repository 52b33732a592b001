#pragma once
// The one way the game asks for an interstitial ad. Nothing waits for it: the caller goes on
// at once whether an ad was shown or not.
//
// The ad service installs the real request; until it does, a stand-in shows nothing.

class InterstitialAds {
 public:
  virtual ~InterstitialAds() = default;
  virtual void ShowInterstitial() = 0;

  // The installed service, or the stand-in that shows nothing.
  static InterstitialAds& Current();
  // Not owned; null puts the stand-in back.
  static void Install(InterstitialAds* ads);
};
