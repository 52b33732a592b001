#pragma once
// An ad SDK whose answers the test gives: it records every call with the game time it came at,
// reports ads ready as told, and fires the callbacks the manager set when the test asks.

#include <string>
#include <vector>

#include "platform/ad_platform.h"
#include "platform/time.h"

namespace ads_testing {

struct SdkCall {
  std::string what;  // "key", "init", "load", "show", "banner", ...
  platform::AdKind kind = platform::AdKind::Banner;
  double at = 0;  // game seconds
};

class ScriptedAdSdk final : public platform::AdPlatform {
 public:
  std::vector<SdkCall> calls;
  bool ready[4] = {false, false, false, false};
  platform::AdCallbacks callbacks[4];

  void SetSdkKey(const std::string&) override { Record("key", platform::AdKind::Banner); }
  void Initialize(std::function<void()> done) override {
    Record("init", platform::AdKind::Banner);
    done();
  }
  void SetCreativeDebuggerEnabled(bool) override {}
  void SetCallbacks(platform::AdKind kind, platform::AdCallbacks c) override {
    callbacks[static_cast<int>(kind)] = std::move(c);
  }
  void CreateBanner(const std::string&, int) override {
    Record("banner", platform::AdKind::Banner);
  }
  void SetBannerBackgroundColor(const std::string&, platform::Color) override {}
  void ShowBanner(const std::string&) override { Record("show", platform::AdKind::Banner); }
  void HideBanner(const std::string&) override { Record("hide", platform::AdKind::Banner); }
  void Load(platform::AdKind kind, const std::string&) override { Record("load", kind); }
  bool IsReady(platform::AdKind kind, const std::string&) const override {
    return ready[static_cast<int>(kind)];
  }
  void Show(platform::AdKind kind, const std::string&) override { Record("show", kind); }

  platform::AdCallbacks& Of(platform::AdKind kind) { return callbacks[static_cast<int>(kind)]; }
  // Game times of the calls `what` of `kind`.
  std::vector<double> Times(const std::string& what, platform::AdKind kind) const {
    std::vector<double> out;
    for (const SdkCall& c : calls) {
      if (c.what == what && c.kind == kind) out.push_back(c.at);
    }
    return out;
  }

 private:
  void Record(const char* what, platform::AdKind kind) {
    calls.push_back({what, kind, platform::Time::time()});
  }
};

}  // namespace ads_testing
