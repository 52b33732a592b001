// The built-in player's gem purchases in the Perks window: it opens the window when a perk is
// affordable, taps the cheapest row it can reach and closes the window when nothing is left.
// A row scrolled out of view cannot be reached; the window then rests for a while.

#include <string>

#include "autoplay/autoplayer.h"
#include "autoplay/perk_choice.h"
#include "data/data_manager.h"
#include "hud/main_ui.h"
#include "maps/map_manager.h"
#include "platform/engine.h"
#include "platform/time.h"
#include "progression/merchandise_shop.h"
#include "progression/upgrade_merchandise_element.h"
#include "progression/upgrade_merchandise_popup.h"
#include "ui/button_animation_base.h"

namespace {

constexpr double kPerksRetrySeconds = 60.0;

}  // namespace

bool Autoplayer::BuyPerks() {
  platform::Scene& scene = platform::Engine::Instance().activeScene();
  auto* popup = scene.FindObjectOfType<UpgradeMerchandisePopup>(true);
  MainUI* hud = scene.FindObjectOfType<MainUI>();
  if (!popup || !hud) return false;
  const MapManager& catalogue = MapManager::Instance();
  const LocalDataCustom& local = DataManager::Instance().LocalData();
  const std::vector<UpgradeMerchandiseType> wanted = AffordablePerks(catalogue, local);
  const double now = platform::Time::time();
  if (!popup->IsShow()) {
    if (wanted.empty()) return false;
    if (perksOutOfReachAt_ && now - *perksOutOfReachAt_ < kPerksRetrySeconds) return false;
    return Tap(hud->openUpgradeMerchandiseBtn, "open perks", "");
  }
  // Wait for the window to land: its close button turns on then.
  if (!popup->close || !popup->close->interactable) return false;
  for (UpgradeMerchandiseType type : wanted) {
    const auto index = static_cast<size_t>(type);
    if (index >= popup->upgradeMerchandiseElements.size()) continue;
    UpgradeMerchandiseElement* row = popup->upgradeMerchandiseElements[index];
    const int level = local.upgradeMerchandiseDatas[index].level;
    const std::string detail = "line " + std::to_string(index) + " " + std::to_string(level) +
                               " -> " + std::to_string(level + 1) + ", " +
                               merchandise_shop::FloatText(merchandise_shop::NextPrice(
                                   catalogue.GetUpgradeMerchandiseStats(type), level)) +
                               " gems";
    if (row && Tap(row->upgradeBtn, "buy perk", detail)) {
      perksOutOfReachAt_.reset();
      return true;
    }
  }
  if (!Tap(popup->close, "close perks", "")) return false;
  if (!wanted.empty()) perksOutOfReachAt_ = now;
  return true;
}
