#pragma once
// Every sprite content names is painted into the art atlas, so nothing on a map, in a menu or
// on a figure is drawn blank. Part of the content check: the layout pass names the field of a
// layout, the catalogue pass the field of the catalogue; an empty name means none and is fine.

#include "content/content_check.h"

// Decoration, the minimap's icons, upgrade icons, tables and their benches, line boards,
// machines, the products the lines sell and every sprite of every look the layout's
// characters wear.
void CheckSprites(const MapStats& map, Grid& grid, MapCheckResult& result);

// The themes' icons and banners, the merchandise icons and the helpers' looks.
void CheckCatalogueSprites(const MapManager& catalogue, ContentCheckReport& report);
