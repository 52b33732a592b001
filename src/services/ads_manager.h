#pragma once
// The game's one contact with the ad SDK. It sets the SDK up from the ad config, loads each
// kind in use and loads again after a show or a failure (rewarded and interstitial loads back
// off 2, 4, ... 64 s), answers whether an ad may be shown now, shows it, and turns every SDK
// callback into a raise of the config's channel for it, so the game reacts to ads without
// knowing the SDK. Interstitials are capped: none before `nextTimeAds` (game seconds), which a
// shown interstitial or rewarded ad pushes on.
//
// The manager lives on a scene object that survives scene loads (under the Bootstrap).

#include <memory>

#include "platform/ad_platform.h"
#include "platform/component.h"
#include "services/ads_config.h"

namespace KVR::MaxMediation {

class AdsManager : public platform::Component {
 public:
  // Creates the object "AdsManager" and sets it up from the config asset on first use.
  static AdsManager& Instance();
  static AdsManager* Existing() { return instance_; }
  // Forgets the instance; its object goes with the engine (tests, the game's reset).
  static void ResetInstance() { instance_ = nullptr; }

  std::unique_ptr<AdsConfig> config;
  float nextTimeAds = 0;
  int inter_retryAttempt = 0;
  int reward_retryAttempt = 0;

  void Preload(platform::Transform* parent);
  // Sets the SDK up from `adsConfig`; null or blocked logs the error and leaves every ad off.
  void Setup(std::unique_ptr<AdsConfig> adsConfig);

  bool HasBanner() const;
  bool HasInterstitial() const;
  bool HasReward() const;
  bool HasOpenApp() const;
  void ShowBanner();
  void HideBanner();
  void ShowInterstitial();
  void ShowReward();
  void ShowOpenApp();
  void AddNextTimeAds(float time);
  void LoadInterstitial();
  void LoadRewardedAd();
  void LoadOpenApp();

  // The wait before the reload after `attempt` consecutive failures.
  static float RetryDelay(int attempt);

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  bool Usable() const { return config && !config->isBlockAds; }
  platform::AdPlatform& Sdk() const { return platform::AdPlatform::Current(); }
  void InitializeBanner();
  void InitializeInterstitial();
  void InitializeRewarded();
  void InitializeOpenApp();
  void OnInitialized();
  void OnAdRevenuePaidEvent(const platform::AdRevenue& revenue);
  void ReloadWhenDue(double& reloadAt, void (AdsManager::*load)());

  // Game times of the reloads after failed loads, negative when none is due. Times checked
  // each frame rather than waiting routines: a routine ends for good when its object is
  // switched off, and the kind would never load again; a time is simply late.
  double inter_reloadAt_ = -1;
  double reward_reloadAt_ = -1;

  static inline AdsManager* instance_ = nullptr;
};

}  // namespace KVR::MaxMediation
