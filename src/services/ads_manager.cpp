/*
 * Drives the ad SDK from one component. Instance creates the object and passes the loaded config
 * to Setup, which starts the SDK; once that reports it is ready, each kind in use registers its
 * callbacks and asks for its first ad. From then on the callbacks raise channels and request the
 * next ad, while Update moves the SDK on and starts the delayed reloads. The Show methods first
 * ask the matching Has method, and nextTimeAds is the cap that shown ads share with the
 * interstitial check.
 */
#include "services/ads_manager.h"

#include <algorithm>
#include <cmath>

#include "platform/application.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/time.h"
#include "services/ads_analytics.h"

namespace KVR::MaxMediation {

namespace {

// Raises the config's channel for a callback; an empty field raises nothing. The SDK calls
// back from inside its own calls (an instant ad is displayed, rewarded and hidden inside Show),
// and the channels let a throwing listener's failure reach the raiser: it stops here, logged,
// so it neither unwinds through the SDK (the house network would keep the ad open) nor skips
// the reload after it (the kind would never be ready again).
void Raise(Channel channel) {
  if (!channel) return;
  try {
    channel->RaiseEvent();
  } catch (const std::exception& e) {
    platform::Log::Error(std::string("ad callback failed: ") + e.what());
  } catch (...) {
    platform::Log::Error("ad callback failed with an unknown exception");
  }
}

// Copies the channel pointer into the callback, so replacing a channel in the config later does
// not affect callbacks already registered.
std::function<void()> RaiseOf(Channel channel) {
  return [channel] { Raise(channel); };
}

// Runs the extra step after the channel's listeners. Raise lets no exception out, so the step runs
// even when a listener throws.
template <class Extra>
std::function<void()> RaiseThen(Channel channel, Extra extra) {
  return [channel, extra] {
    Raise(channel);
    extra();
  };
}

// Game time, used for the caps and the reload times. The SDK is ticked with unscaled time instead,
// so values from the two clocks must not be compared.
double Now() {
  return platform::Time::time();
}

}  // namespace

AdsManager& AdsManager::Instance() {
  if (!instance_) {
    platform::GameObject* host = platform::CreateGameObject("AdsManager");
    platform::DontDestroyOnLoad(host);
    auto* manager = host->AddComponent<AdsManager>();
    // Set before Setup, so a listener that calls Instance while the SDK starts gets this manager
    // instead of creating a second one.
    instance_ = manager;
    // Stays null if loading throws. Setup then leaves ads off, and since the instance exists by
    // now, later calls do not try the load again.
    std::unique_ptr<AdsConfig> adsConfig;
    try {
      adsConfig = AdsConfig::Load(AdsConfig::AssetName);
    } catch (const std::exception& e) {
      platform::Log::Error(e.what());
    }
    manager->Setup(std::move(adsConfig));
  }
  return *instance_;
}

void AdsManager::Awake() {
  // The first manager to wake keeps the place; a later one does not replace it.
  if (!instance_) instance_ = this;
}

void AdsManager::OnDestroy() {
  // Only the registered manager clears the pointer, so destroying another one leaves it in place.
  if (instance_ == this) instance_ = nullptr;
}

// Called through Instance, this finds the manager already created and set up; what remains is to
// hang its object under the parent.
void AdsManager::Preload(platform::Transform* parent) {
  transform()->SetParent(parent);
}

void AdsManager::Setup(std::unique_ptr<AdsConfig> adsConfig) {
  config = std::move(adsConfig);
  if (!Usable()) {
    platform::Log::Error("Create <color=yellow>Ads config</color> SO");
    return;
  }
  platform::AdPlatform& sdk = Sdk();
  // Loads in flight count from now, not from when the SDK was last moved on.
  sdk.Tick(platform::Time::unscaledTime());
  sdk.SetSdkKey(config->sdkKey);
  // The key has to be in place before this call. No kind of ad is loaded until the SDK calls back.
  sdk.Initialize([this] { OnInitialized(); });
  sdk.SetCreativeDebuggerEnabled(false);
}

// Runs only after Setup found the config usable, so it is not null here. A kind that is not in use
// gets neither callbacks nor a first load.
void AdsManager::OnInitialized() {
  if (config->banner_isUse) InitializeBanner();
  if (config->inter_isUse) InitializeInterstitial();
  if (config->reward_isUse) InitializeRewarded();
  if (config->openApp_isUse) InitializeOpenApp();
}

void AdsManager::InitializeBanner() {
  const AdsConfig& c = *config;
  platform::AdCallbacks calls;
  calls.loaded = RaiseOf(c.banner_OnAdLoadedEvent);
  calls.loadFailed = RaiseOf(c.banner_OnAdLoadFailedEvent);
  calls.clicked = RaiseOf(c.banner_OnAdClickedEvent);
  calls.expanded = RaiseOf(c.banner_OnAdExpandedEvent);
  calls.collapsed = RaiseOf(c.banner_OnAdCollapsedEvent);
  Channel revenue = c.banner_OnAdRevenuePaidEvent;
  calls.revenuePaid = [this, revenue](const platform::AdRevenue& r) {
    Raise(revenue);
    OnAdRevenuePaidEvent(r);
  };
  // Callbacks go in before the banner is created, so events from its first load are not missed.
  // The other kinds keep the same order with their first load.
  Sdk().SetCallbacks(platform::AdKind::Banner, std::move(calls));
  Sdk().CreateBanner(c.banner_id, c.banner_position);
  Sdk().SetBannerBackgroundColor(c.banner_id, c.banner_backgroundColor);
}

void AdsManager::InitializeInterstitial() {
  const AdsConfig& c = *config;
  platform::AdCallbacks calls;
  // A successful load ends the run of failures, so the next failure waits 2 s again.
  calls.loaded = RaiseThen(c.inter_OnAdLoadedEvent, [this] { inter_retryAttempt = 0; });
  calls.loadFailed = RaiseThen(c.inter_OnAdLoadFailedEvent, [this] {
    // Counted before the delay is worked out, so the first failure gives attempt 1 and a 2 s wait.
    // Only the time is stored here; Update starts the load.
    ++inter_retryAttempt;
    inter_reloadAt_ = Now() + RetryDelay(inter_retryAttempt);
  });
  calls.displayed = RaiseOf(c.inter_OnAdDisplayedEvent);
  calls.clicked = RaiseOf(c.inter_OnAdClickedEvent);
  // A show that failed and one that closed both ask for the next ad at once. Update reloads only
  // after failed loads, so without these two no further ad would be requested.
  calls.displayFailed = RaiseThen(c.inter_OnAdDisplayFailedEvent, [this] { LoadInterstitial(); });
  calls.hidden = RaiseThen(c.inter_OnAdHiddenEvent, [this] { LoadInterstitial(); });
  Channel revenue = c.inter_OnAdRevenuePaidEvent;
  calls.revenuePaid = [this, revenue](const platform::AdRevenue& r) {
    Raise(revenue);
    OnAdRevenuePaidEvent(r);
  };
  Sdk().SetCallbacks(platform::AdKind::Interstitial, std::move(calls));
  LoadInterstitial();
}

// Follows the interstitial's pattern with its own failure count and reload time, so trouble with
// one kind does not delay the other. Earning the reward only raises a channel; granting it is up
// to the listeners.
void AdsManager::InitializeRewarded() {
  const AdsConfig& c = *config;
  platform::AdCallbacks calls;
  calls.loaded = RaiseThen(c.reward_OnAdLoadedEvent, [this] { reward_retryAttempt = 0; });
  calls.loadFailed = RaiseThen(c.reward_OnAdLoadFailedEvent, [this] {
    ++reward_retryAttempt;
    reward_reloadAt_ = Now() + RetryDelay(reward_retryAttempt);
  });
  calls.displayed = RaiseOf(c.reward_OnAdDisplayedEvent);
  calls.clicked = RaiseOf(c.reward_OnAdClickedEvent);
  calls.receivedReward = RaiseOf(c.reward_OnAdReceivedRewardEvent);
  calls.displayFailed = RaiseThen(c.reward_OnAdDisplayFailedEvent, [this] { LoadRewardedAd(); });
  calls.hidden = RaiseThen(c.reward_OnAdHiddenEvent, [this] { LoadRewardedAd(); });
  Channel revenue = c.reward_OnAdRevenuePaidEvent;
  calls.revenuePaid = [this, revenue](const platform::AdRevenue& r) {
    Raise(revenue);
    OnAdRevenuePaidEvent(r);
  };
  Sdk().SetCallbacks(platform::AdKind::Rewarded, std::move(calls));
  LoadRewardedAd();
}

// Keeps no failure count or reload time, so Update has nothing to start for this kind.
void AdsManager::InitializeOpenApp() {
  const AdsConfig& c = *config;
  platform::AdCallbacks calls;
  calls.loaded = RaiseOf(c.appOpen_OnAdLoadedEvent);
  // App-open ads reload at once, without a back-off.
  calls.loadFailed = RaiseThen(c.appOpen_OnAdLoadFailedEvent, [this] { LoadOpenApp(); });
  calls.displayed = RaiseOf(c.appOpen_OnAdDisplayedEvent);
  calls.clicked = RaiseOf(c.appOpen_OnAdClickedEvent);
  calls.displayFailed = RaiseThen(c.appOpen_OnAdDisplayFailedEvent, [this] { LoadOpenApp(); });
  calls.hidden = RaiseThen(c.appOpen_OnAdHiddenEvent, [this] { LoadOpenApp(); });
  Channel revenue = c.appOpen_OnAdRevenuePaidEvent;
  calls.revenuePaid = [this, revenue](const platform::AdRevenue& r) {
    Raise(revenue);
    OnAdRevenuePaidEvent(r);
  };
  Sdk().SetCallbacks(platform::AdKind::AppOpen, std::move(calls));
  LoadOpenApp();
}

float AdsManager::RetryDelay(int attempt) {
  // Attempts 1, 2 and 3 give 2, 4 and 8 s; from the sixth on the wait stays at 64 s.
  return std::pow(2.f, static_cast<float>(std::min(6, attempt)));
}

// Takes the time by reference so it can clear it. A third failure at game second 100 sets 108, and
// the first frame at or after that starts the load.
void AdsManager::ReloadWhenDue(double& reloadAt, void (AdsManager::*load)()) {
  if (reloadAt < 0 || Now() < reloadAt) return;
  // Cleared before the load, because a load that fails inside the call stores a new time, which
  // clearing afterwards would wipe out.
  reloadAt = -1;
  (this->*load)();
}

void AdsManager::OnAdRevenuePaidEvent(const platform::AdRevenue& revenue) {
  // Offline, the report is dropped and not queued. The config's channel has already been raised by
  // then.
  if (platform::Application::internetReachability() == platform::NetworkReachability::NotReachable)
    return;
  AdsAnalytics::Current().AdImpression("AppLovin", revenue.networkName, revenue.adUnitIdentifier,
                                       revenue.placement, revenue.revenue, "USD");
}

// Tells only that banners are in use, not that one has loaded.
bool AdsManager::HasBanner() const {
  return Usable() && config->banner_isUse;
}

bool AdsManager::HasInterstitial() const {
  // Usable comes first because the later terms read the config. The comparison is strict: after an
  // interstitial at second 100 with the default 15 s, the next is possible only once the time is
  // past 115.
  return Usable() && Now() > nextTimeAds &&
         Sdk().IsReady(platform::AdKind::Interstitial, config->inter_id) && config->inter_isUse;
}

// Does not look at nextTimeAds, so the cap never holds back a rewarded ad.
bool AdsManager::HasReward() const {
  return Usable() && Sdk().IsReady(platform::AdKind::Rewarded, config->reward_id) &&
         config->reward_isUse;
}

bool AdsManager::HasOpenApp() const {
  return Usable() && Sdk().IsReady(platform::AdKind::AppOpen, config->openApp_id) &&
         config->openApp_isUse;
}

void AdsManager::ShowBanner() {
  if (HasBanner()) Sdk().ShowBanner(config->banner_id);
}

void AdsManager::HideBanner() {
  if (HasBanner()) Sdk().HideBanner(config->banner_id);
}

void AdsManager::ShowInterstitial() {
  if (!HasInterstitial()) return;
  // Set before Show, which may run the whole ad and its listeners inside the call. Set afterwards,
  // it would overwrite a time that a listener chose through AddNextTimeAds.
  nextTimeAds = static_cast<float>(Now()) + config->inter_interval;
  Sdk().Show(platform::AdKind::Interstitial, config->inter_id);
}

void AdsManager::ShowReward() {
  if (!HasReward()) return;
  nextTimeAds = static_cast<float>(Now()) + config->reward_interval;
  Sdk().Show(platform::AdKind::Rewarded, config->reward_id);
}

void AdsManager::ShowOpenApp() {
  if (HasOpenApp()) Sdk().Show(platform::AdKind::AppOpen, config->openApp_id);
}

void AdsManager::AddNextTimeAds(float time) {
  // Counts from now and replaces the old cap instead of adding to it: at second 100 with the cap
  // at 120, a time of 5 brings it back to 105.
  nextTimeAds = static_cast<float>(Now()) + time;
}

void AdsManager::LoadInterstitial() {
  if (Usable()) Sdk().Load(platform::AdKind::Interstitial, config->inter_id);
}

void AdsManager::LoadRewardedAd() {
  if (Usable()) Sdk().Load(platform::AdKind::Rewarded, config->reward_id);
}

void AdsManager::LoadOpenApp() {
  if (Usable()) Sdk().Load(platform::AdKind::AppOpen, config->openApp_id);
}

void AdsManager::Update() {
  if (!Usable()) return;
  // The SDK moves first, so a failure it reports in this frame has stored its reload time before
  // the checks below.
  Sdk().Tick(platform::Time::unscaledTime());
  ReloadWhenDue(inter_reloadAt_, &AdsManager::LoadInterstitial);
  ReloadWhenDue(reward_reloadAt_, &AdsManager::LoadRewardedAd);
}

}  // namespace KVR::MaxMediation
