/*
 * Answers what a map's upgrade list holds and what is bought, and carries out purchases. Entries
 * come from the map's stats, while the bought marks and the gold come from its LevelData, so both
 * are looked up afresh on each call and nothing is cached here. BuyWithGold takes the gold and
 * passes on to Unlock, which records, announces and logs.
 */
#include "progression/upgrade_catalogue.h"

#include "core/game_manager.h"
#include "core/list_event_channel.h"
#include "data/data_manager.h"
#include "data/level_data.h"
#include "services/ga_log.h"

int UpgradeCatalogue::Count() const {
  return mapStats ? static_cast<int>(mapStats->upgradeElmentsList.size()) : 0;
}

const UpgradeElementStats* UpgradeCatalogue::Get(int index) const {
  if (index < 0 || index >= Count()) return nullptr;
  return mapStats->upgradeElmentsList[static_cast<size_t>(index)].get();
}

bool UpgradeCatalogue::IsBought(int index) const {
  const LevelData* level = Level();
  return level && level->IsUnlockUpgrade(index);
}

int UpgradeCatalogue::BoughtCount() const {
  // Counted against the catalogue, so a damaged record with foreign or repeated indices cannot
  // make the list look bought out.
  int bought = 0;
  for (int i = 0; i < Count(); ++i) bought += IsBought(i) ? 1 : 0;
  return bought;
}

int UpgradeCatalogue::NextUnbought() const {
  for (int i = 0; i < Count(); ++i) {
    if (!IsBought(i)) return i;
  }
  return -1;
}

bool UpgradeCatalogue::CanAfford(int index) const {
  const UpgradeElementStats* entry = Get(index);
  LevelData* level = Level();
  // Gold equal to the price is enough. An index outside the catalogue or a map without a record
  // counts as not affordable.
  return entry && level && level->gold.Compare(entry->GoldCost()) >= 0;
}

bool UpgradeCatalogue::IsFreeCaption(int index) const {
  const LevelData* level = Level();
  return index == 0 && level && level->levelId == 0;
}

bool UpgradeCatalogue::FillsPiggyBank() const {
  const LevelData* level = Level();
  return level && level->levelId > 1;
}

bool UpgradeCatalogue::BuyWithGold(int index) {
  // CanAfford has proved both the entry and the record non-null, so the next line may dereference
  // them. Testing IsBought here too keeps gold from being taken for an entry Unlock would then
  // refuse.
  if (IsBought(index) || !CanAfford(index)) return false;
  Level()->SubtractGold(Get(index)->GoldCost());
  return Unlock(index);
}

bool UpgradeCatalogue::Unlock(int index) {
  LevelData* level = Level();
  if (!level || !Get(index) || level->IsUnlockUpgrade(index)) return false;
  // The mark is set before the event is raised, so a listener that asks IsBought or NextUnbought
  // already sees the new state.
  level->UnlockUpgrade(index);
  DataManager::MarkDataChange();
  RaiseUnlock(index);
  GALog::LogUpgradeBoosterLevel(*level);
  return true;
}

void UpgradeCatalogue::Replay() const {
  for (int i = 0; i < Count(); ++i) {
    if (IsBought(i)) RaiseUnlock(i);
  }
}

void UpgradeCatalogue::RaiseUnlock(int index) {
  if (auto* channel =
          GameManager::Instance().GetEvent<IntEventChannel>(EventNameType::UPGRADE_MAP_UNLOCK)) {
    channel->RaiseEvent(index);
  }
}
