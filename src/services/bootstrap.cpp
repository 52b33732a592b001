/*
 * Connects the game's ad entry points to their implementations and disconnects them again. Preload
 * creates the object, and Awake builds the overlays, gives the house network a presenter, installs
 * the rewarded and interstitial handlers and starts the ad manager last. OnDestroy undoes the
 * installations. ConfigureHouseAds stands apart and changes only the house network's settings.
 */
#include "services/bootstrap.h"

#include "core/interstitial_ads.h"
#include "core/rewarded_ads.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/house_ad_network.h"
#include "platform/log.h"
#include "platform/storage.h"
#include "services/ads_canvas.h"
#include "services/ads_manager.h"
#include "services/house_ad_card.h"
#include "services/rewarded_ads_flow.h"

namespace {

class ManagedInterstitial final : public InterstitialAds {
 public:
  // Asks for the manager at each request and stores no pointer, so it still works after the
  // manager's instance is reset.
  void ShowInterstitial() override { KVR::MaxMediation::AdsManager::Instance().ShowInterstitial(); }
};

ManagedInterstitial interstitial;

}  // namespace

void Bootstrap::Preload() {
  if (instance_) return;
  platform::CreateGameObject("Bootstrap")->AddComponent<Bootstrap>();
}

std::string Bootstrap::ConfigureHouseAds(std::string_view option) {
  platform::HouseAdNetwork& network = platform::HouseAdNetwork::Shared();
  std::string error;
  // The current settings are passed in as the base, and the option is later parsed on top of the
  // result, so the option wins over the file.
  network.settings = platform::ReadHouseAdSettings(platform::Storage::PathFor(kSettingsFile),
                                                   network.settings, &error);
  if (!error.empty()) platform::Log::Error(error + " (the ad settings file is left out)");
  error.clear();
  std::optional<platform::HouseAdSettings> parsed =
      platform::ParseHouseAdSettings(option, network.settings, &error);
  // A bad option returns here with the file's settings already applied.
  if (!parsed) return error;
  network.settings = *parsed;
  return "";
}

void Bootstrap::Awake() {
  instance_ = this;
  platform::DontDestroyOnLoad(gameObject());
  AdsOverlays overlays = BuildAdsCanvas();
  loading = overlays.loading;
  card = overlays.card;
  platform::HouseAdNetwork::Shared().SetPresenter(
      [card = card](platform::HouseAdNetwork::Showing showing) {
        card->Present(std::move(showing));
      });
  RewardedAds::Install(&RewardedAdsFlow::Instance());
  InterstitialAds::Install(&interstitial);
  // Comes last because the first call to Instance starts the SDK, and by then the presenter and
  // both entry points are in place.
  KVR::MaxMediation::AdsManager::Instance().Preload(transform());
}

void Bootstrap::OnDestroy() {
  if (instance_ != this) return;
  instance_ = nullptr;
  platform::HouseAdNetwork::Shared().SetPresenter(nullptr);
  // Removed only if still the installed one, so a handler that someone else put in since then
  // stays.
  if (&RewardedAds::Current() == &RewardedAdsFlow::Instance()) RewardedAds::Install(nullptr);
  if (&InterstitialAds::Current() == &interstitial) InterstitialAds::Install(nullptr);
}
