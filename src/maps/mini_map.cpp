/*
 * Finds at INIT the map group played in the row's theme, from that theme's place in the saved
 * order, then sets the row's icons and its place among its siblings to match. IsCurrentMap
 * compares the group found there with the load driver's, so it answers false until INIT has found
 * one.
 */
#include "maps/mini_map.h"

#include "data/data_manager.h"
#include "maps/map_load_manager.h"
#include "maps/map_manager.h"
#include "maps/theme_order.h"
#include "platform/game_object.h"
#include "platform/image.h"

void MiniMap::OnRegisterEvent() {
  RegisterEvent(EventNameType::INIT, &MiniMap::Init);
}

void MiniMap::Init() {
  LocalDataCustom& data = DataManager::Instance().LocalData();
  const MapGroupThemeData& themes = data.mapGroupThemeData;
  const int index = themes.IndexOf(themeType);
  mapGroupStats = MapManager::Instance().GetMapGroupStatsByIndex(index);
  if (!mapGroupStats) return;
  const ThemeOrder order = ThemeOrderOf(themes);
  const int maps = mapGroupStats->GetCountLevelConfig(order);
  for (size_t i = 0; i < levelIcons.size(); ++i) {
    platform::GameObject* icon = levelIcons[i];
    if (!icon) continue;
    // A slot the theme leaves empty has nothing to show.
    icon->SetActive(static_cast<int>(i) < maps);
    if (static_cast<int>(i) >= maps || icon->transform().childCount() == 0) continue;
    const MapStats& map = *mapGroupStats->GetLevelConfigIndex(static_cast<int>(i), order).mapStats;
    auto* image = icon->transform().GetChild(0)->gameObject()->GetComponent<platform::Image>();
    if (!image) continue;
    const bool entered = data.HasLevelData(mapGroupStats->GetMapId(map));
    image->SetSprite(entered ? map.minimapStats.unlockIcon : map.minimapStats.lockIcon);
  }
  // The order is turned round: with a count of three themes, index 0 takes sibling place 2 and
  // index 2 takes place 0.
  transform()->SetSiblingIndex(themes.ThemeCount() - 1 - index);
}

bool MiniMap::IsCurrentMap() const {
  const MapLoadManager* driver = MapLoadManager::Instance();
  return driver && mapGroupStats && driver->MapGroupStats() == mapGroupStats;
}
