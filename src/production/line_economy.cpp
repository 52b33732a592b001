#include "production/line_economy.h"

#include "maps/product_stats.h"

Number SaleRevenue(const ProductStats& product, int level, int stars, float rewardRate,
                   float allRewardRate) {
  std::optional<Number> base = product.productCostGraph.CalculatorStepPow(level, stars);
  if (!base) return Number();
  return base->Multiply(rewardRate, true).Multiply(allRewardRate, true);
}

int StarsAfterLevel(const ProductStats& product, std::span<const ProductLevel> thresholds,
                    int level, int stars) {
  if (stars < 0 || static_cast<size_t>(stars) >= thresholds.size()) return stars;
  if (stars >= product.productMaxStar) return stars;
  return level >= thresholds[static_cast<size_t>(stars)].MaxExp() ? stars + 1 : stars;
}
