/*
 * Works out what an efficiency item gives and carries out its purchase. BoosterOf, BuyTypeName and
 * GoldPile translate an item into its booster, analytics name or gold, while TakeItem settles the
 * payment and leaves the effect itself to the caller's grant.
 */
#include "progression/efficient_operation.h"

#include "core/game_manager.h"
#include "core/list_event_channel.h"
#include "data/data_manager.h"
#include "data/local_data_custom.h"
#include "maps/map_stats.h"
#include "progression/current_map.h"
#include "progression/production_gold.h"
#include "services/ga_log.h"

namespace efficient_operation {

namespace {

constexpr float kSpeedRate = 1.25f, kX2Rate = 2, kX5Rate = 5;

}  // namespace

std::optional<BoosterGrant> BoosterOf(BuyType type) {
  switch (type) {
    case BuyType::SPEED:
      return BoosterGrant{BuffType::STAFF_SPEED, kSpeedRate};
    case BuyType::X2_REVENUE:
      return BoosterGrant{BuffType::GOLD_BOOSTER_X2, kX2Rate};
    case BuyType::X5_REVENUE:
      return BoosterGrant{BuffType::GOLD_BOOSTER_X5, kX5Rate};
    case BuyType::GOLD_REVENUE:
      // No booster here: this item's worth comes from GoldPile.
      break;
  }
  return std::nullopt;
}

const char* BuyTypeName(BuyType type) {
  switch (type) {
    case BuyType::SPEED:
      return "speed";
    case BuyType::X2_REVENUE:
      return "x2_revenue";
    case BuyType::X5_REVENUE:
      return "x5_revenue";
    case BuyType::GOLD_REVENUE:
      break;
  }
  return "gold_revenue";
}

bool IsFree(const ItemStats& item, const LocalDataCustom& local) {
  return item.type == BuyType::X2_REVENUE && !local.tutorialFreeData.isItemX2RevenueFreeClaim;
}

Number GoldPile(const ItemStats& item) {
  return ProductionGold(static_cast<float>(item.value));
}

Take TakeItem(const ItemStats& item, LocalDataCustom& local, const std::function<void()>& grant) {
  // Decided once, before the flag below is set: asking IsFree again after that would return false
  // and charge for the free item.
  const bool free = IsFree(item, local);
  // A balance equal to the price is enough: 20 gems buy a 20-gem item.
  if (!free && local.Diamond() < static_cast<float>(item.buyCost)) {
    if (auto* channel =
            GameManager::Instance().GetEvent<VoidEventChannel>(EventNameType::NOT_ENOUGH_GEMS)) {
      channel->RaiseEvent();
    }
    return Take::NOT_ENOUGH_GEMS;
  }
  MapStats* map = current_map::Stats();
  // Without a map or its level data the take goes unreported but still goes through.
  if (map && map->levelData) GALog::LogBoosterItem(*map->levelData, BuyTypeName(item.type));
  if (grant) grant();
  local.tutorialFreeData.isItemX2RevenueFreeClaim = true;
  // Spending saves the player data, the claimed offer with it; a free take marks it changed.
  if (free) {
    DataManager::MarkDataChange();
  } else {
    local.SubtractDiamond(static_cast<float>(item.buyCost));
  }
  return Take::TAKEN;
}

}  // namespace efficient_operation
