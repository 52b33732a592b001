/*
 * Derives sale revenue and star progress from a line's level and stars, without changing any
 * state. The next-level forecast runs the same two functions at the current and the following
 * level and compares the results.
 */
#include "production/line_economy.h"

#include <algorithm>

#include "maps/product_stats.h"

Number SaleRevenue(const ProductStats& product, int level, int stars, float rewardRate,
                   float allRewardRate) {
  std::optional<Number> base = product.productCostGraph.CalculatorStepPow(level, stars);
  if (!base) return Number();
  return base->Multiply(rewardRate, true).Multiply(allRewardRate, true);
}

int StarsAfterLevel(const ProductStats& product, std::span<const ProductLevel> thresholds,
                    int level, int stars) {
  // Checked before indexing, as the product's star limit may exceed the threshold list.
  if (stars < 0 || static_cast<size_t>(stars) >= thresholds.size()) return stars;
  if (stars >= product.productMaxStar) return stars;
  // At most one star per call, however far the level is past the threshold.
  return level >= thresholds[static_cast<size_t>(stars)].MaxExp() ? stars + 1 : stars;
}

NextLevelGain NextLevelOf(const ProductStats& product, std::span<const ProductLevel> thresholds,
                          int level, int stars, float rewardRate, float allRewardRate) {
  NextLevelGain gain;
  // With a threshold of 25 and level 24, the next level also earns the star, so its effect is part
  // of the gain.
  const int nextStars = StarsAfterLevel(product, thresholds, level + 1, stars);
  const Number now = SaleRevenue(product, level, stars, rewardRate, allRewardRate);
  Number next = SaleRevenue(product, level + 1, nextStars, rewardRate, allRewardRate);
  // Otherwise the gain stays at its default, for instance when the next level lies outside the
  // curve and yields zero.
  if (next.Compare(now) > 0) {
    next.SubtractSelf(now);
    gain.revenue = next;
  }
  if (stars >= 0 && stars < product.productMaxStar &&
      static_cast<size_t>(stars) < thresholds.size()) {
    gain.levelsToStar = std::max(0, thresholds[static_cast<size_t>(stars)].MaxExp() - level);
  }
  return gain;
}
