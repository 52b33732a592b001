#pragma once
// A map's one-time upgrades and what of them has been bought: the rules the upgrade list and the
// gem prompt share. A purchase only records the entry's index in the map's record and raises
// UPGRADE_MAP_UNLOCK with it; the owners of the affected objects (zones, staff, positions,
// product lines) apply the effect. Effects are not saved, so every map start replays the bought
// entries in catalogue order and the consumers rebuild their factors from neutral.

#include "maps/map_stats.h"

struct LevelData;

class UpgradeCatalogue {
 public:
  UpgradeCatalogue() = default;
  // The map's record is map->levelData, bound by the load.
  explicit UpgradeCatalogue(const MapStats* map) : mapStats(map) {}

  const MapStats* mapStats = nullptr;

  LevelData* Level() const { return mapStats ? mapStats->levelData : nullptr; }
  int Count() const;
  // Null outside the catalogue.
  const UpgradeElementStats* Get(int index) const;
  bool IsBought(int index) const;
  int BoughtCount() const;
  // Every entry is bought (an empty catalogue counts as bought out).
  bool IsFull() const { return BoughtCount() >= Count(); }
  // The first unbought index in catalogue order, or -1.
  int NextUnbought() const;
  bool CanAfford(int index) const;

  // The very first entry of the game is captioned free, though it costs its configured gold.
  bool IsFreeCaption(int index) const;
  // Gold purchases fill the piggy bank from level id 2 on.
  bool FillsPiggyBank() const;

  // Pays the price from the map's gold, records the entry and raises UPGRADE_MAP_UNLOCK.
  // False (nothing changes) when the entry is bought already, outside the catalogue or not
  // affordable.
  bool BuyWithGold(int index);
  // Records and raises without paying (the gem prompt pays in gems). False when already bought.
  bool Unlock(int index);
  // Raises UPGRADE_MAP_UNLOCK for every bought entry, in catalogue order.
  void Replay() const;

  static void RaiseUnlock(int index);
};
