#pragma once
// What the map catalogue lets one map's saved record hold: the layout's product lines, staff,
// seat groups and upgrades. A load trims each record to them, so a damaged or edited save
// cannot hold more than the game could ever have written.

#include <functional>
#include <map>
#include <optional>
#include <vector>

struct LevelBounds {
  std::vector<int> productTypes;  // the layout's product lines
  std::vector<int> staffIds;      // the layout's staff with an unlock box
  int seatGroups = 0;             // seat group indices run from 0 to this - 1
  int upgrades = 0;               // upgrade indices run from 0 to this - 1
};

// Every map of the catalogue by level id; none when the catalogue cannot be read (then the
// records are kept as they are, since a missing catalogue says nothing about the player).
using LevelBoundsSource = std::function<std::optional<std::map<int, LevelBounds>>()>;
