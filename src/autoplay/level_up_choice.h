#pragma once
// Which product line to level up next: the one whose next level adds the most revenue per
// second for each gold it costs. Lines at their top level make no offer.

#include <optional>
#include <span>

class ProductMachineLevel;

struct LevelUpOffer {
  double revenueGainPerSecond = 0;  // of one machine cooking non-stop, after the level
  double price = 0;                 // gold for the level
};

// The index of the best offer (the first of equals); none when there is no offer. A free
// level beats every paid one.
std::optional<size_t> BestLevelUp(std::span<const std::optional<LevelUpOffer>> offers);

// What leveling `line` up once is worth: the revenue of a sale at the next level (a star
// reached there doubles it) against the current one, per second of cooking. None for a
// locked line or one at its top level.
std::optional<LevelUpOffer> OfferOf(const ProductMachineLevel& line);
