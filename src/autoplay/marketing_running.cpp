// The built-in player's marketing: when a campaign is worth starting (marketing_choice.h) it
// opens the Boosts window, its marketing tab, and taps the line's start button, as a player
// would. A row it cannot reach leaves the window resting for a while; closing is left to the
// Boosts items (boost_taking.cpp), which close the window once nothing is left to do there.

#include <optional>
#include <string>
#include <vector>

#include "autoplay/autoplayer.h"
#include "autoplay/marketing_choice.h"
#include "data/level_data.h"
#include "data/product_machine_data.h"
#include "hud/main_ui.h"
#include "platform/engine.h"
#include "platform/time.h"
#include "production/product_machine_level.h"
#include "production/product_manager.h"
#include "progression/efficient_operation_ui.h"
#include "progression/marketing_element.h"
#include "ui/button_animation_base.h"

namespace {

constexpr double kMarketingRetrySeconds = 60.0;

std::optional<int> WantedCampaign(const ProductManager& registry) {
  const LevelData* level = registry.levelData;
  if (!level) return std::nullopt;
  const MarketingData& marketing = level->marketingData;
  std::vector<MarketedLine> open;
  for (const ProductMachineLevel* line : registry.machineLevels) {
    const ProductMachineData* data = line ? line->ProductMachineData() : nullptr;
    if (!data || data->level == -1) continue;
    open.push_back({data->productType, line->GetGoldReward().ToDouble()});
  }
  // A campaign run out keeps its product until the window's check turns it into the wait.
  return CampaignWorthStarting(
      open, marketing.IsMarketing() || marketing.IsDelay() || marketing.productType != -1);
}

}  // namespace

bool Autoplayer::RunMarketing(ProductManager& registry) {
  platform::Scene& scene = platform::Engine::Instance().activeScene();
  auto* window = scene.FindObjectOfType<EfficientOperationUI>(true);
  MainUI* hud = scene.FindObjectOfType<MainUI>();
  if (!window || !hud || !window->marketingTab) return false;
  const std::optional<int> wanted = WantedCampaign(registry);
  if (!wanted) return false;
  const double now = platform::Time::time();
  if (!window->IsShow()) {
    if (marketingOutOfReachAt_ && now - *marketingOutOfReachAt_ < kMarketingRetrySeconds) {
      return false;
    }
    return Tap(hud->openEfficientOperationBtn, "open boosts", "marketing");
  }
  // Wait for the window to land: its close button turns on then.
  if (!window->close || !window->close->interactable) return false;
  // The tab's button is idle while its tab is the one shown.
  if (window->openMarketingBtn && window->openMarketingBtn->interactable) {
    return Tap(window->openMarketingBtn, "open marketing tab", "");
  }
  for (MarketingElement* row : window->marketingElements) {
    if (!row || row->ProductType() != *wanted) continue;
    const std::string name =
        row->productMachineLevel ? row->productMachineLevel->gameObject()->name() : "";
    if (Tap(row->activateBtn, "start marketing", name)) {
      marketingOutOfReachAt_.reset();
      return true;
    }
  }
  marketingOutOfReachAt_ = now;
  return Tap(window->close, "close boosts", "marketing out of reach");
}
