/*
 * Works out which pass rewards are open, paid or still owed, and pays them. The state lives in the
 * save: a map's record means it was reached, and two flags in that record tell which tracks have
 * paid. GroupInfo and Claim walk a group through the same ForEachReached, so they agree on which
 * maps count. Claim is the one that changes the flags.
 */
#include "progression/map_pass.h"

#include "data/data_manager.h"
#include "data/local_data_custom.h"
#include "maps/map_group_stats.h"
#include "maps/map_manager.h"
#include "platform/log.h"
#include "platform/resources.h"

namespace map_pass {

namespace {

// Null stands for a map not reached yet; the callers rely on that instead of a separate flag.
LevelData* RecordOf(const MapGroupStats& group, const MapStats& map, LocalDataCustom& local) {
  LevelData* record = nullptr;
  return local.TryGetLevelData(group.GetMapId(map), record) ? record : nullptr;
}

// Returns a reference into the record, so Claim can set the flag through it as well as read it.
bool& Flag(LevelData& record, PassTrack track) {
  return track == PassTrack::GOLD ? record.battlePassData.isGoldReceived
                                  : record.battlePassData.isNormalReceived;
}

// Calls visit(map, record) for each reached map of the group, in the theme's order.
template <class Visit>
void ForEachReached(const MapGroupStats& group, const ThemeOrder& order, LocalDataCustom& local,
                    Visit visit) {
  int maps = 0;
  try {
    // A group without a theme in this order throws here. The walk then visits nothing, so
    // GroupInfo stays at zero and Claim marks no map.
    maps = group.GetCountLevelConfig(order);
  } catch (const platform::ContentError& e) {
    platform::Log::Warning(e.what());
    return;
  }
  for (int i = 0; i < maps; ++i) {
    const MapStats* map = group.GetLevelConfigIndex(i, order).mapStats;
    if (!map) continue;
    if (LevelData* record = RecordOf(group, *map, local)) visit(*map, *record);
  }
}

}  // namespace

float Reward(const MapStats& map, PassTrack track) {
  return track == PassTrack::GOLD ? map.battlePassStats.goldPassDiamondReward
                                  : map.battlePassStats.normalPassDiamondReward;
}

bool IsReached(const MapGroupStats& group, const MapStats& map, LocalDataCustom& local) {
  return RecordOf(group, map, local) != nullptr;
}

bool IsReceived(const MapGroupStats& group, const MapStats& map, PassTrack track,
                LocalDataCustom& local) {
  LevelData* record = RecordOf(group, map, local);
  // The record is tested first, so a map not reached gives false without touching a flag.
  return record && Flag(*record, track);
}

MapGroupBattlePassInfor GroupInfo(const MapGroupStats& group, const ThemeOrder& order,
                                  LocalDataCustom& local) {
  MapGroupBattlePassInfor info;
  ForEachReached(group, order, local, [&](const MapStats& map, LevelData& record) {
    ++info.CompleteCount;
    if (!record.battlePassData.isNormalReceived) {
      // Each reward is cut to whole gems before adding: two rewards of 2.5 count as 4 here, while
      // Claim adds the fractions and gets 5.
      info.DiamondNormalPassCompleteNotReceived += static_cast<int>(Reward(map, PassTrack::NORMAL));
    }
    if (!record.battlePassData.isGoldReceived) {
      info.DiamondGoldPassCompleteNotReceived += static_cast<int>(Reward(map, PassTrack::GOLD));
    }
  });
  // The share of a fixed group size of 7, from 0 to 1 for up to seven maps: 3 reached maps give
  // about 0.43.
  info.CompleteChance =
      static_cast<float>(info.CompleteCount) / MapGroupBattlePassInfor::kMapsPerGroup;
  return info;
}

int Claim(const MapGroupStats& group, const ThemeOrder& order, PassTrack track,
          LocalDataCustom& local) {
  float total = 0;
  ForEachReached(group, order, local, [&](const MapStats& map, LevelData& record) {
    bool& received = Flag(record, track);
    // A paid map adds nothing, so a second claim ends with a total of 0.
    if (received) return;
    total += Reward(map, track);
    // Set before the credit below, because that call saves: gems and marks then reach the save
    // together.
    received = true;
  });
  // One credit for the whole claim; it also writes the marks to the save at once.
  local.AddDiamond(total);
  return static_cast<int>(total);
}

int NotReceivedEverywhere(LocalDataCustom& local) {
  // The order comes from the save and is the same for all groups, so it is worked out once before
  // the loop.
  const ThemeOrder order = ThemeOrderOf(local.mapGroupThemeData);
  int total = 0;
  for (const MapGroupStats& group : MapManager::Instance().mapGroupStats) {
    const MapGroupBattlePassInfor info = GroupInfo(group, order, local);
    total += info.DiamondNormalPassCompleteNotReceived + info.DiamondGoldPassCompleteNotReceived;
  }
  return total;
}

}  // namespace map_pass
