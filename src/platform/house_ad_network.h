#pragma once
// The local ad network behind AdPlatform: it "fills" requests with the game's own house ads.
// A load takes a while and may fail or find no ad, as the settings say, so the game's capping,
// retries and "not ready" paths run for real. Showing an ad hands it to the presenter (the
// game's full-screen card), which reports whether the ad was watched to the end; a rewarded ad
// closed early earns nothing. With `instant` an ad plays out at once, reward included.
//
//   HouseAdNetwork& net = HouseAdNetwork::Shared();
//   net.settings = *ParseHouseAdSettings("fill=50,load=3", net.settings, &error);

#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <utility>

#include "platform/ad_platform.h"

namespace platform {

struct HouseAdSettings {
  float fill = 100;       // percent of loads that find an ad
  float loadFailure = 0;  // percent of loads that fail with a network error
  float loadSeconds = 2;  // real seconds a load takes
  float adSeconds = 5;    // real seconds an ad plays before its reward is earned
  bool instant = false;   // a shown ad completes at once, without a card
};

// Reads "fill=80,fail=10,load=3,length=15,instant" (any subset, "instant=0" turns it off) over
// `base`; null with `error` naming the bad item.
std::optional<HouseAdSettings> ParseHouseAdSettings(std::string_view options, HouseAdSettings base,
                                                    std::string* error);
// The settings file (JSON: fill, loadFailure, loadSeconds, adSeconds, instant; each optional)
// over `base`. A missing file gives `base`; a bad one gives `base` and `error` naming the file
// and the field.
HouseAdSettings ReadHouseAdSettings(const std::filesystem::path& file, HouseAdSettings base,
                                    std::string* error);

class HouseAdNetwork final : public AdPlatform {
 public:
  // One ad on screen. `close(true)` when it played to the end, `close(false)` when closed early.
  struct Showing {
    AdKind kind = AdKind::Interstitial;
    std::string adUnitId;
    float seconds = 0;
    std::function<void(bool watchedToEnd)> close;
  };
  using Presenter = std::function<void(Showing)>;

  static constexpr const char* kNetworkName = "House";

  HouseAdSettings settings;

  // Without a presenter an ad plays out at once, as with `instant`.
  void SetPresenter(Presenter presenter) { presenter_ = std::move(presenter); }
  void SetSeed(unsigned seed) { rng_.seed(seed); }
  // Back to a new network: default settings, no presenter, nothing loaded, no callbacks.
  void Reset();

  bool initialized() const { return initialized_; }
  bool showing() const { return showing_; }
  bool bannerShown(const std::string& adUnitId) const;

  void SetSdkKey(const std::string& key) override { sdkKey_ = key; }
  void Initialize(std::function<void()> onInitialized) override;
  void SetCreativeDebuggerEnabled(bool) override {}
  void SetCallbacks(AdKind kind, AdCallbacks callbacks) override;
  void CreateBanner(const std::string& adUnitId, int position) override;
  void SetBannerBackgroundColor(const std::string&, Color) override {}
  void ShowBanner(const std::string& adUnitId) override;
  void HideBanner(const std::string& adUnitId) override;
  void Load(AdKind kind, const std::string& adUnitId) override;
  bool IsReady(AdKind kind, const std::string& adUnitId) const override;
  void Show(AdKind kind, const std::string& adUnitId) override;
  void Tick(double now) override;

  // The network AdPlatform::Current() falls back to.
  static HouseAdNetwork& Shared();

 private:
  struct Slot {
    bool ready = false;
    bool loading = false;
    double doneAt = 0;
  };
  using Key = std::pair<AdKind, std::string>;

  const AdCallbacks& Callbacks(AdKind kind) const { return callbacks_[static_cast<int>(kind)]; }
  void FinishLoad(const Key& key);
  void Close(AdKind kind, bool watchedToEnd);
  bool Draw(float percent);

  std::string sdkKey_;
  bool initialized_ = false;
  bool showing_ = false;
  double now_ = 0;
  std::array<AdCallbacks, 4> callbacks_;
  std::map<Key, Slot> slots_;
  std::map<std::string, bool> banners_;
  Presenter presenter_;
  std::mt19937 rng_{20240611u};
};

}  // namespace platform
