#pragma once
// The world view's window: one row per map of the current map's group, in the theme's order,
// telling which maps are built, which is played now and which are still locked. The rows pop
// in one after another each time it opens; a list taller than its view is dragged with the
// finger (CameraScroll, which the window switches on only while it is open, so that closed it
// leaves the finger to the map).

#include <string>
#include <vector>

#include "maps/level_build_element.h"
#include "ui/popup_smooth_show.h"

class CameraScroll;

inline constexpr const char* kOpenWorldViewChannel = "Open world view";

// The maps of the current map's group in its theme's order, with their level ids; empty (and
// a warning logged) when the catalogue cannot say.
struct GroupMap {
  const MapStats* map = nullptr;
  int levelId = 0;
};
std::vector<GroupMap> CurrentGroupMaps();

class BuildLevelUI : public PopupSmoothShow {
 public:
  static constexpr float kPopStart = 0.5f;     // s after the show, first row
  static constexpr float kPopStagger = 0.15f;  // s between two rows
  static constexpr float kPopTime = 0.25f;

  CameraScroll* scroll = nullptr;                      // on the list's content
  std::vector<platform::GameObject*> childShowObject;  // the rows, in list order
  std::vector<LevelBuildElement*> levelBuildElements;
  std::string levelBuildElementTemplate;      // template of one row
  platform::GameObject* rowParent = nullptr;  // where rows are made; a column
  float rowHeight = 0, rowSpacing = 0, listPadding = 0;

  // The state of a map of the group, by its level id.
  static LevelBuildState StateOf(int levelId);

  void Show() override;
  void Hide() override;

 private:
  void BuildList();
  void PopIn();
  void FitContent();
};
