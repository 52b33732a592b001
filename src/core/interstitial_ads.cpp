/*
 * Routes ad requests through one process-wide pointer, falling back to a static do-nothing object
 * when that pointer is null.
 */
#include "core/interstitial_ads.h"

namespace {

class NoInterstitialAds final : public InterstitialAds {
 public:
  void ShowInterstitial() override {}
};

NoInterstitialAds standIn;
InterstitialAds* installed = nullptr;

}  // namespace

InterstitialAds& InterstitialAds::Current() {
  return installed ? *installed : standIn;
}

void InterstitialAds::Install(InterstitialAds* ads) {
  installed = ads;
}
