#pragma once
// The load driver's product line generator: each configured line of a make, indirect-make or
// conveyor zone is spawned with its machines under the scene's product registry.

struct MapSpawners;

void InstallProductionKinds(MapSpawners& spawners);
