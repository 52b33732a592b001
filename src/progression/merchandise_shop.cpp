/*
 * Sets prices, effects and unlock rules for the gem-bought upgrade lines and carries out a
 * purchase. The rules are free functions over the catalogue stats and the saved levels, with no
 * state of their own. Buy combines them: it tests the lock, the level cap and the balance in that
 * order, and changes the saved data once they pass.
 */
#include "progression/merchandise_shop.h"

#include <charconv>

#include "core/game_manager.h"
#include "core/list_event_channel.h"
#include "data/data_manager.h"
#include "data/local_data_custom.h"
#include "maps/map_manager.h"

namespace merchandise_shop {

float NextPrice(const UpgradeMerchandiseStats& stats, int level) {
  if (level <= 0) return stats.unlockDiamondCost;
  const MerchandiseValueStats& cost = stats.diamondUpgradeCostStats;
  // Level 1 pays exactly the base, so the step counts from there: with base 10 and push 5, level 3
  // costs 10 + 5 * 2 = 20.
  return cost.baseValue + cost.pushPerLevel * static_cast<float>(level - 1);
}

bool ReadsBaseWhileLocked(UpgradeMerchandiseType type) {
  return type != UpgradeMerchandiseType::CHANCE_TIPS &&
         type != UpgradeMerchandiseType::CHANCE_GEM_AD_REWARD;
}

float ValueAt(const UpgradeMerchandiseStats& stats, int level) {
  if (level <= 0 && !ReadsBaseWhileLocked(stats.upgradeMerchandiseType)) return 0.f;
  // The effect steps from level 0, unlike the price: base 10 and push 5 give 15 at level 1.
  return stats.merchandiseStats.baseValue +
         stats.merchandiseStats.pushPerLevel * static_cast<float>(level);
}

float Rate(const MapManager& catalogue, const LocalDataCustom& local, UpgradeMerchandiseType type) {
  return catalogue.GetRateUpgradeMerchandiseStats(
      type, ReadsBaseWhileLocked(type),
      local.upgradeMerchandiseDatas[static_cast<size_t>(type)].level);
}

float GemChanceOfAdReward() {
  return Rate(MapManager::Instance(), DataManager::Instance().LocalData(),
              UpgradeMerchandiseType::CHANCE_GEM_AD_REWARD);
}

float AdRewardSize() {
  return Rate(MapManager::Instance(), DataManager::Instance().LocalData(),
              UpgradeMerchandiseType::AD_REWARD_REVENUE_INCREASES);
}

bool IsOpen(const LocalDataCustom& local, UpgradeMerchandiseType type) {
  const int index = static_cast<int>(type);
  // The first line has none before it, so it is open from the start; the test also keeps index - 1
  // from going below 0.
  return index == 0 || local.upgradeMerchandiseDatas[static_cast<size_t>(index - 1)].level > 0;
}

bool IsMaxLevel(const UpgradeMerchandiseStats& stats, int level) {
  return static_cast<float>(level) >= stats.maxLevel;
}

Purchase Buy(const MapManager& catalogue, LocalDataCustom& local, UpgradeMerchandiseType type) {
  const UpgradeMerchandiseStats& stats = catalogue.GetUpgradeMerchandiseStats(type);
  UpgradeMerchandiseData& data = local.GetUpgradeMerchandiseData(type);
  if (!IsOpen(local, type)) return Purchase::LOCKED;
  if (IsMaxLevel(stats, data.level)) return Purchase::MAX_LEVEL;
  const float price = NextPrice(stats, data.level);
  // A balance equal to the price is enough.
  if (price > local.Diamond()) {
    if (auto* channel =
            GameManager::Instance().GetEvent<VoidEventChannel>(EventNameType::NOT_ENOUGH_GEMS)) {
      channel->RaiseEvent();
    }
    return Purchase::NOT_ENOUGH_GEMS;
  }
  ++data.level;
  // Spending saves the player data, the new level with it.
  local.SubtractDiamond(price);
  return Purchase::BOUGHT;
}

std::string FloatText(float value) {
  char buffer[32];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  // to_chars writes no terminating zero, so the string is built from the range that stops at end.
  return ec == std::errc() ? std::string(buffer, end) : std::string("0");
}

}  // namespace merchandise_shop
