#pragma once
// The load driver's belt generators: the belt's path and slots under the conveyor manager, the
// belt cooks and the cashiers in the conveyor zone, the belt guests in the order zone, and the
// wiring of each cook to its spawned machine once every object exists. A scene without a
// conveyor zone or manager skips these kinds.

struct MapSpawners;

void InstallConveyorKinds(MapSpawners& spawners);
