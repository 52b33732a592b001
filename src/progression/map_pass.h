#pragma once
// The map pass's rules, apart from its windows: every map pays two one-time gem rewards, a
// free one and a gold one, claimable once the player has reached the map (its save record
// exists). Claims go per group and track: one claim collects that track of every reached map
// of the group that has not paid it yet.

#include "maps/theme_order.h"

class MapGroupStats;
class LocalDataCustom;
struct MapStats;

enum class PassTrack { NORMAL, GOLD };

// What a group's overview row shows.
struct MapGroupBattlePassInfor {
  static constexpr int kMapsPerGroup = 7;

  int CompleteCount = 0;  // reached maps
  float CompleteChance = 0;
  int DiamondNormalPassCompleteNotReceived = 0;  // each map's reward truncated
  int DiamondGoldPassCompleteNotReceived = 0;

  int NotReceived(PassTrack track) const {
    return track == PassTrack::GOLD ? DiamondGoldPassCompleteNotReceived
                                    : DiamondNormalPassCompleteNotReceived;
  }
};

namespace map_pass {

// Empty when the saved order has no theme for the group (the map load reports that).
MapGroupBattlePassInfor GroupInfo(const MapGroupStats& group, const ThemeOrder& order,
                                  LocalDataCustom& local);

bool IsReached(const MapGroupStats& group, const MapStats& map, LocalDataCustom& local);
// Whether the track of a reached map has paid; false for a map not reached.
bool IsReceived(const MapGroupStats& group, const MapStats& map, PassTrack track,
                LocalDataCustom& local);
float Reward(const MapStats& map, PassTrack track);

// Marks the track of every reached map of the group as paid and credits what it had left in
// one go, saving at once; gives back the whole gems credited (0 for a second claim).
int Claim(const MapGroupStats& group, const ThemeOrder& order, PassTrack track,
          LocalDataCustom& local);

// Unclaimed gems of both tracks over every group of the catalogue.
int NotReceivedEverywhere(LocalDataCustom& local);

}  // namespace map_pass
