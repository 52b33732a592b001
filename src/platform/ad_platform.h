#pragma once
// What the game asks of an ad mediation SDK: a key and a start, banners, and for the full-screen
// kinds load, ready test and show by ad unit identifier, with the SDK's callbacks per kind. The
// game talks only to this; the local house-ad network serves it here, a phone build would adapt
// its mediation SDK.
//
// Callbacks come on the main thread, possibly from inside the call that caused them (an instant
// ad is displayed, rewarded and hidden before Show returns).

#include <functional>
#include <string>

#include "platform/math.h"

namespace platform {

enum class AdKind { Banner, Interstitial, Rewarded, AppOpen };

// What one shown ad earned; the SDK reports it with every impression.
struct AdRevenue {
  double revenue = 0;
  std::string networkName;
  std::string adUnitIdentifier;
  std::string placement;
};

// The SDK's callbacks for one kind; any may be empty. receivedReward only for rewarded ads,
// expanded and collapsed only for banners.
struct AdCallbacks {
  std::function<void()> loaded, loadFailed, displayed, displayFailed, clicked, hidden,
      receivedReward, expanded, collapsed;
  std::function<void(const AdRevenue&)> revenuePaid;
};

class AdPlatform {
 public:
  virtual ~AdPlatform() = default;

  virtual void SetSdkKey(const std::string& key) = 0;
  // onInitialized may come at once or later.
  virtual void Initialize(std::function<void()> onInitialized) = 0;
  virtual void SetCreativeDebuggerEnabled(bool enabled) = 0;
  // Replaces the callbacks of `kind`.
  virtual void SetCallbacks(AdKind kind, AdCallbacks callbacks) = 0;

  virtual void CreateBanner(const std::string& adUnitId, int position) = 0;
  virtual void SetBannerBackgroundColor(const std::string& adUnitId, Color color) = 0;
  virtual void ShowBanner(const std::string& adUnitId) = 0;
  virtual void HideBanner(const std::string& adUnitId) = 0;

  // Full-screen kinds. Load answers later with loaded or loadFailed; Show of an ad that is not
  // ready answers displayFailed.
  virtual void Load(AdKind kind, const std::string& adUnitId) = 0;
  virtual bool IsReady(AdKind kind, const std::string& adUnitId) const = 0;
  virtual void Show(AdKind kind, const std::string& adUnitId) = 0;

  // Moves pending work (loads in flight) on to real time `now`, in seconds.
  virtual void Tick(double /*now*/) {}

  // The installed SDK, or the process's house-ad network.
  static AdPlatform& Current();
  // Not owned; null puts the house-ad network back.
  static void Install(AdPlatform* sdk);
};

const char* AdKindName(AdKind kind);

}  // namespace platform
