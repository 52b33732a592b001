// The built-in player's Boosts items: it opens the Boosts window when an item is worth taking
// (boost_choice.h), taps that item's button and closes the window when nothing is left.
// An item it cannot reach leaves the window resting for a while.

#include <optional>
#include <string>
#include <vector>

#include "autoplay/autoplayer.h"
#include "autoplay/boost_choice.h"
#include "autoplay/perk_choice.h"
#include "data/data_manager.h"
#include "hud/main_ui.h"
#include "maps/map_manager.h"
#include "platform/engine.h"
#include "platform/time.h"
#include "progression/efficient_operation_ui.h"
#include "progression/item_element.h"
#include "ui/button_animation_base.h"

namespace {

constexpr double kBoostsRetrySeconds = 60.0;

const char* ItemName(BuyType type) {
  switch (type) {
    case BuyType::SPEED:
      return "staff speed";
    case BuyType::X2_REVENUE:
      return "x2 revenue";
    case BuyType::X5_REVENUE:
      return "x5 revenue";
    case BuyType::GOLD_REVENUE:
      break;
  }
  return "gold pile";
}

}  // namespace

bool Autoplayer::TakeBoosts() {
  platform::Scene& scene = platform::Engine::Instance().activeScene();
  auto* window = scene.FindObjectOfType<EfficientOperationUI>(true);
  MainUI* hud = scene.FindObjectOfType<MainUI>();
  if (!window || !hud) return false;
  const LocalDataCustom& local = DataManager::Instance().LocalData();
  std::vector<ItemStats> items;
  for (const ItemElement* row : window->itemElements) {
    if (row) items.push_back(row->itemStats);
  }
  const std::optional<BuyType> wanted =
      BoostWorthTaking(items, local, PerksLeft(MapManager::Instance(), local));
  const double now = platform::Time::time();
  if (!window->IsShow()) {
    if (!wanted) return false;
    if (boostsOutOfReachAt_ && now - *boostsOutOfReachAt_ < kBoostsRetrySeconds) return false;
    return Tap(hud->openEfficientOperationBtn, "open boosts", "");
  }
  // Wait for the window to land: its close button turns on then.
  if (!window->close || !window->close->interactable) return false;
  if (wanted) {
    for (ItemElement* row : window->itemElements) {
      if (!row || row->itemStats.type != *wanted) continue;
      const std::string price = efficient_operation::IsFree(row->itemStats, local)
                                    ? "free"
                                    : std::to_string(row->itemStats.buyCost) + " gems";
      if (Tap(row->buyBtn, "take boost", std::string(ItemName(*wanted)) + ", " + price)) {
        boostsOutOfReachAt_.reset();
        return true;
      }
    }
  }
  if (!Tap(window->close, "close boosts", "")) return false;
  if (wanted) boostsOutOfReachAt_ = now;
  return true;
}
