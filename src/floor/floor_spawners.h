#pragma once
// The load driver's floor generators: guests, staff and part-time staff, order positions,
// table groups and pass tables, spawned into the scene's zones (a zone the scene lacks skips
// its kind), and the kitchen that works each product line.

struct MapSpawners;

void InstallFloorKinds(MapSpawners& spawners);
