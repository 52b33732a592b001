/*
 * Fills the window's rows from the current group's maps and runs its opening and closing. Show
 * refreshes the rows and sizes the content before the base class shows the window, then starts the
 * pop-in and turns dragging on; Hide turns dragging off first. Rows are kept between openings, and
 * levelBuildElements and childShowObject grow together, so one index means the same row in both.
 */
#include "maps/build_level_ui.h"

#include "data/data_manager.h"
#include "maps/camera_scroll.h"
#include "maps/map_group_stats.h"
#include "maps/map_load_manager.h"
#include "maps/map_stats.h"
#include "maps/theme_order.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/rect_transform.h"
#include "platform/resources.h"
#include "platform/templates.h"
#include "platform/tween.h"

LevelBuildState BuildLevelUI::StateOf(int levelId) {
  LocalDataCustom& data = DataManager::Instance().LocalData();
  // Tested first, so the map being played reads CURRENT even when its saved entry says it is
  // built. A map with no saved entry counts as LOCKED.
  if (levelId == data.mapCurrentId) return LevelBuildState::CURRENT;
  LevelData* level = nullptr;
  if (data.TryGetLevelData(levelId, level) && level->isBuildDone) return LevelBuildState::BUILT;
  return LevelBuildState::LOCKED;
}

std::vector<GroupMap> CurrentGroupMaps() {
  std::vector<GroupMap> maps;
  const MapLoadManager* driver = MapLoadManager::Instance();
  const MapGroupStats* group = driver ? driver->MapGroupStats() : nullptr;
  if (!group) return maps;
  const ThemeOrder order = ThemeOrderOf(DataManager::Instance().LocalData().mapGroupThemeData);
  try {
    const int count = group->GetCountLevelConfig(order);
    for (int i = 0; i < count; ++i) {
      const MapStats* map = group->GetLevelConfigIndex(i, order).mapStats;
      maps.push_back({map, group->GetMapId(*map)});
    }
  } catch (const platform::ContentError& e) {
    platform::Log::Warning(e.what());
    // Drops the maps gathered before the failure, so callers get the whole group or nothing.
    maps.clear();
  }
  return maps;
}

void BuildLevelUI::BuildList() {
  if (!rowParent) return;
  const std::vector<GroupMap> maps = CurrentGroupMaps();
  // Starts after the rows already made: with 3 rows and 5 maps, only those at index 3 and 4 are
  // created.
  for (size_t i = levelBuildElements.size(); i < maps.size(); ++i) {
    platform::GameObject* object = platform::Instantiate(levelBuildElementTemplate, rowParent);
    auto* row = object ? object->GetComponent<LevelBuildElement>() : nullptr;
    if (!row) {
      platform::Log::Error("World view: the row template '" + levelBuildElementTemplate +
                           "' has no LevelBuildElement");
      // Leaves before the loop below, which needs a row for every map and would index past the
      // end.
      return;
    }
    levelBuildElements.push_back(row);
    childShowObject.push_back(row->card ? row->card : object);
  }
  for (size_t i = 0; i < maps.size(); ++i) {
    levelBuildElements[i]->Set(*maps[i].map, static_cast<int>(i), StateOf(maps[i].levelId));
  }
  FitContent();
}

// The content holds the rows and its two end markers; it starts with its top in view.
void BuildLevelUI::FitContent() {
  if (!scroll) return;
  platform::RectTransform* content = scroll->gameObject()->GetComponent<platform::RectTransform>();
  if (!content) return;
  const float rows = static_cast<float>(childShowObject.size());
  // Spacing counts only between rows, padding at both ends: 3 rows of 100 with spacing 10 and
  // padding 20 give 300 + 20 + 40 = 360.
  const float height =
      rows * rowHeight + (rows > 1 ? (rows - 1) * rowSpacing : 0) + 2 * listPadding;
  content->SetSizeDelta({content->sizeDelta().x, height});
  content->SetAnchoredPosition({0, 0});
}

void BuildLevelUI::PopIn() {
  for (size_t i = 0; i < childShowObject.size(); ++i) {
    platform::Transform* t = &childShowObject[i]->transform();
    // A tween still running from an earlier opening would fight the new one over the scale, so it
    // ends before the reset to zero.
    platform::Tween::KillTweensOf(t);
    t->SetLocalScale({0, 0, 0});
    // The row at index 2 waits 0.5 + 0.15 * 2 = 0.8 s and reaches full size at 1.05 s.
    platform::Tween::Scale(t, {1, 1, 1}, kPopTime)
        .SetDelay(kPopStart + kPopStagger * static_cast<float>(i));
  }
}

void BuildLevelUI::Show() {
  BuildList();
  PopupSmoothShow::Show();
  PopIn();
  if (scroll) scroll->SetEnabled(true);
}

void BuildLevelUI::Hide() {
  if (scroll) scroll->SetEnabled(false);
  PopupSmoothShow::Hide();
}
