/*
 * Builds the map objects that need nothing but the map's own data: the floor with its tiles,
 * single decorations and interface panels. InstallMapKinds puts three functions into the table it
 * is given, and the map load calls them later with a SpawnContext saying where to build. Tiles and
 * decorations both finish in PlaceSprite.
 */
#include "maps/map_spawners.h"

#include "maps/map_load_manager.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/sorting_layers.h"
#include "platform/sprite_renderer.h"
#include "platform/templates.h"

namespace {

void PlaceSprite(platform::GameObject& o, const MapEnvironmentStats& e) {
  o.transform().SetPosition({e.pos.x, e.pos.y, 0.f});
  auto* sprite = o.GetComponent<platform::SpriteRenderer>();
  // A body made from a template may already carry a renderer; a bare object, such as a floor tile,
  // gets one here.
  if (!sprite) sprite = o.AddComponent<platform::SpriteRenderer>();
  // Layer ids are positions in the sorting layer list.
  const auto& layers = platform::SortingLayers::names();
  // An index outside the list, such as -1, draws on "Default" rather than reading past the end.
  sprite->sortingLayerName = e.sortinglayer >= 0 && e.sortinglayer < static_cast<int>(layers.size())
                                 ? layers[static_cast<size_t>(e.sortinglayer)]
                                 : "Default";
  sprite->sortingOrder = e.orderLayer;
  sprite->SetSprite(e.bodySprite);
  o.transform().SetLocalScale(e.scale);
}

}  // namespace

MapSpawners& MapSpawners::Installed() {
  static MapSpawners installed;
  return installed;
}

void MapSpawners::InstallMapKinds(MapSpawners& s) {
  s.floor = [](const SpawnContext& c, const MapStats& map) {
    if (!platform::Templates::Has(map.tileMap)) {
      throw platform::ContentError(map.name + ".json", "tileMap",
                                   "the floor template \"" + map.tileMap + "\" does not exist");
    }
    // The tiles hang under this object, or straight under the driver's tileMap when nothing was
    // instantiated.
    platform::GameObject* floor = platform::Instantiate(map.tileMap, c.driver.tileMap);
    if (floor) floor->SetName(map.tileMap);
    // All tiles in this one generator: one a generator would make the load last seconds.
    platform::GameObject* parent = floor ? floor : c.driver.tileMap;
    for (size_t i = 0; i < map.floorTiles.size(); ++i) {
      const MapEnvironmentStats& tile = map.floorTiles[i];
      platform::GameObject* o =
          platform::CreateGameObject(tile.bodySprite + std::to_string(i), parent);
      PlaceSprite(*o, tile);
    }
  };
  s.mapEnvironment = [](const SpawnContext& c, const MapEnvironmentStats& e) {
    platform::GameObject* o = c.driver.SpawnBody(BodyType::MAP_ENVIRONMENT, c.driver.mapEnvironment,
                                                 e.bodySprite + std::to_string(c.index));
    PlaceSprite(*o, e);
  };
  s.canvasPanel = [](const SpawnContext& c, const std::string& panel) {
    // A panel that yields no object is skipped, whereas a missing floor template stops the load.
    if (platform::GameObject* object = platform::Instantiate(panel, c.driver.canvas)) {
      object->SetName(panel);
    }
  };
}
