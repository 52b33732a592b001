/*
 * Fills one local spawner table by handing it to each subsystem's installer in turn, then returns
 * it by value.
 */
#include "scenes/play_scene_spawners.h"

#include "conveyor/conveyor_spawners.h"
#include "floor/floor_spawners.h"
#include "production/production_spawners.h"
#include "progression/tutorial_manager.h"

MapSpawners PlaySceneSpawners() {
  MapSpawners s;
  MapSpawners::InstallMapKinds(s);
  InstallProductionKinds(s);
  InstallFloorKinds(s);
  InstallConveyorKinds(s);
  InstallTutorialKinds(s);
  return s;
}
