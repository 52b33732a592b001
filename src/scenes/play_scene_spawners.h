#pragma once
// The play scene's spawner table: every subsystem's kinds, so the map load can build a whole
// restaurant. Only the composition root (the play scene's registration) knows them all.

#include "maps/map_spawners.h"

// The map's own kinds, then production, floor and tutorial.
MapSpawners PlaySceneSpawners();
