#include "maps/map_spawners.h"

#include "maps/map_load_manager.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/templates.h"

MapSpawners& MapSpawners::Installed() {
  static MapSpawners installed = [] {
    MapSpawners s;
    InstallMapKinds(s);
    return s;
  }();
  return installed;
}

void MapSpawners::InstallMapKinds(MapSpawners& s) {
  s.floor = [](const SpawnContext& c, const MapStats& map) {
    if (!platform::Templates::Has(map.tileMap)) {
      throw platform::ContentError(map.name + ".json", "tileMap",
                                   "the floor template \"" + map.tileMap + "\" does not exist");
    }
    if (platform::GameObject* floor = platform::Instantiate(map.tileMap, c.driver.tileMap)) {
      floor->SetName(map.tileMap);
    }
  };
  s.canvasPanel = [](const SpawnContext& c, const std::string& panel) {
    if (platform::GameObject* object = platform::Instantiate(panel, c.driver.canvas)) {
      object->SetName(panel);
    }
  };
}
