#pragma once
// The rules of the game-wide merchandise lines bought with gems: the price of the next level,
// the list-order unlock (a line opens once the line before it has its first level) and the
// purchase, which spends the gems (saving the player data) or, when they fall short, raises
// NOT_ENOUGH_GEMS and changes nothing.

#include <string>

#include "data/upgrade_merchandise_data.h"

class LocalDataCustom;
class MapManager;
struct UpgradeMerchandiseStats;

namespace merchandise_shop {

enum class Purchase {
  BOUGHT,
  NOT_ENOUGH_GEMS,  // NOT_ENOUGH_GEMS was raised
  LOCKED,           // the line before it has no level yet
  MAX_LEVEL,
};

// Gems for the level after `level`: the unlock price at level 0, then the cost line from level 1.
float NextPrice(const UpgradeMerchandiseStats& stats, int level);
// Whether a line's reader takes its base value before the first level: every line but the two
// chances, which give 0 % until bought.
bool ReadsBaseWhileLocked(UpgradeMerchandiseType type);
// The effect in force at `level`, as the line's reader applies it (and the row shows it).
float ValueAt(const UpgradeMerchandiseStats& stats, int level);
// The effect in force now, from the saved level.
float Rate(const MapManager& catalogue, const LocalDataCustom& local, UpgradeMerchandiseType type);
// The ad gift's readers: the chance in percent that it gives gems instead of gold, and the
// multiplier of its size (gold and gems).
float GemChanceOfAdReward();
float AdRewardSize();
bool IsOpen(const LocalDataCustom& local, UpgradeMerchandiseType type);
bool IsMaxLevel(const UpgradeMerchandiseStats& stats, int level);
Purchase Buy(const MapManager& catalogue, LocalDataCustom& local, UpgradeMerchandiseType type);
// A value as the rows print it: the shortest text that reads back the same float.
std::string FloatText(float value);

}  // namespace merchandise_shop
