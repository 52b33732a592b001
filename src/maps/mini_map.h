#pragma once
// One row of the world mini-map: the map group played in this row's theme, one icon per map
// slot, lit for the maps the player has entered. Rows list the last group first.

#include <vector>

#include "core/game_event_base.h"
#include "maps/theme_type.h"

class MapGroupStats;

namespace platform {
class GameObject;
}

class MiniMap : public GameEventBase {
 public:
  ::ThemeType themeType = ::ThemeType::THEME_OUR_TOWN;
  // One per map slot; the image on each icon's first child shows the map's state.
  std::vector<platform::GameObject*> levelIcons;
  ::MapGroupStats* mapGroupStats = nullptr;  // found at INIT

  void OnRegisterEvent() override;
  void Init();
  // Whether this row shows the current map's group.
  bool IsCurrentMap() const;
};
