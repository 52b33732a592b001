#pragma once
// The map catalogue as bounds for the saved records (one per map, lists within its layout).

#include <map>
#include <optional>

#include "data/level_bounds.h"

// Every map's bounds by level id; a level id played in several themes takes the widest of its
// layouts. None when the catalogue cannot be loaded.
std::optional<std::map<int, LevelBounds>> CatalogueLevelBounds();
