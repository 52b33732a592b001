/*
 * Values the next level of a product line and picks the best among such offers. OfferOf turns a
 * line into revenue gained per second and a price, and BestLevelUp compares the ratio of the two.
 * Lines without an offer keep their empty slot, so the returned index still fits the caller's own
 * list.
 */
#include "autoplay/level_up_choice.h"

#include <algorithm>
#include <limits>

#include "data/product_machine_data.h"
#include "maps/map_manager.h"
#include "maps/product_stats.h"
#include "production/line_economy.h"
#include "production/product_machine_level.h"

namespace {

double Return(const LevelUpOffer& offer) {
  if (offer.price <= 0) return std::numeric_limits<double>::infinity();
  return offer.revenueGainPerSecond / offer.price;
}

// Revenue of one sale at product level `exp` and star level `star`, with the line's rates.
double RevenueAt(const ProductMachineLevel& line, int exp, int star) {
  return SaleRevenue(*line.productStats, exp, star, line.upgradeGoldRewardRate,
                     line.upgradeAllGoldRewardRate)
      .ToDouble();
}

}  // namespace

std::optional<size_t> BestLevelUp(std::span<const std::optional<LevelUpOffer>> offers) {
  std::optional<size_t> best;
  for (size_t i = 0; i < offers.size(); ++i) {
    if (!offers[i]) continue;
    // Strictly greater, so the first of equals stays; two free levels both return infinity and the
    // earlier one wins.
    if (!best || Return(*offers[i]) > Return(*offers[*best])) best = i;
  }
  return best;
}

std::optional<LevelUpOffer> OfferOf(const ProductMachineLevel& line) {
  const ProductMachineData* record = line.productMachineData;
  if (!record || !line.productStats || record->level < 0) return std::nullopt;
  const ProductStats& stats = *line.productStats;
  if (record->exp >= stats.MaxLevel() || record->level >= stats.productMaxStar) return std::nullopt;
  std::optional<Number> price = line.GetUpgradePrice();
  if (!price) return std::nullopt;
  const int nextExp = record->exp + 1;
  const int nextStar =
      StarsAfterLevel(stats, MapManager::Instance().productLevels, nextExp, record->level);
  // The floor of 0.01 seconds keeps the division below finite when the cooking time is zero.
  const double cooking = std::max(0.01, static_cast<double>(line.GetCooldownMake()));
  // If a sale rises from 10 to 12 gold and cooking takes 2 seconds, the gain is 1 gold per second;
  // at a price of 50 the offer returns 0.02.
  const double gain =
      RevenueAt(line, nextExp, nextStar) - RevenueAt(line, record->exp, record->level);
  return LevelUpOffer{gain / cooking, price->ToDouble()};
}
