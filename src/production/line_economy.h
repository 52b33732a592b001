#pragma once
// What a product line earns as a function of its progress. The line pays by it, and everything
// that predicts the line (the built-in player's level-up choice, the content estimate) reads
// the same two functions, so a prediction cannot drift from what the game pays.

#include <span>

#include "maps/game_config_stats.h"
#include "values/number.h"

struct ProductStats;

// Revenue of one sale at product level `level` with `stars` stars: the product's revenue curve
// at the level (unrounded), doubled per star, times the line's own reward rate and then the
// all-line rate, each of the three steps rounded down to whole gold. Zero for a level outside the
// curve.
Number SaleRevenue(const ProductStats& product, int level, int stars, float rewardRate,
                   float allRewardRate);

// Stars of a line that has just reached product level `level` holding `stars`: one more when
// the level reaches the threshold of the current star (`thresholds`, by star level) and the
// product has a star left, else `stars`. A locked line (stars -1) gains none.
int StarsAfterLevel(const ProductStats& product, std::span<const ProductLevel> thresholds,
                    int level, int stars);

// What the next paid level of a line brings: the revenue a sale gains, and the levels still to
// go to its next star (0 without one left). Low revenues are whole gold, so an early level can
// add nothing to a sale; the panel then shows the star it brings nearer.
struct NextLevelGain {
  Number revenue;
  int levelsToStar = 0;
};
NextLevelGain NextLevelOf(const ProductStats& product, std::span<const ProductLevel> thresholds,
                          int level, int stars, float rewardRate, float allRewardRate);
