#pragma once
// Sets the ads up for the life of the game: on creation it keeps its object across scene
// loads, creates the ad manager under it, builds the ad overlays (the loading overlay and the
// house-ad card) and installs the rewarded flow and the interstitial request behind the game's
// entry points. The first scene creates it; it goes only with the engine.

#include <string>
#include <string_view>

#include "platform/component.h"

class LoadingUI;
class HouseAdCard;

class Bootstrap : public platform::Component {
 public:
  static constexpr const char* kSettingsFile = "ads_settings.json";

  // Creates the bootstrap object unless there is one.
  static void Preload();
  static Bootstrap* Existing() { return instance_; }

  // Applies the data folder's settings file, then `option` ("fill=50,load=3,instant"; see the
  // README), to the house-ad network. A bad file is logged and left out; a bad option is the
  // returned error.
  static std::string ConfigureHouseAds(std::string_view option);

  LoadingUI* loading = nullptr;
  HouseAdCard* card = nullptr;

  void Awake() override;
  void OnDestroy() override;

 private:
  static inline Bootstrap* instance_ = nullptr;
};
