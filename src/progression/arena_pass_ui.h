#pragma once
// The map pass overview: a row per map group of the catalogue with its progress and unclaimed
// gems; a reached group's row opens that group's pass.

#include <functional>
#include <vector>

#include "ui/popup_smooth_show.h"

namespace platform {
class GameObject;
}
class ArenaPassElement;
class MapGroupStats;
class MapPassUI;

// Raised to open the overview (the HUD's pass button, the business-growth window).
inline constexpr const char* kOpenMapPassChannel = "Open map pass";

class ArenaPassUI : public PopupSmoothShow {
 public:
  platform::GameObject* contentArenaPassElement = nullptr;
  std::function<ArenaPassElement*(platform::GameObject*)> arenaPassElementPref;  // makes a row
  std::vector<ArenaPassElement*> arenaPassElements;
  MapPassUI* mapPassUI = nullptr;

  void OnRegisterEvent() override;
  void Show() override;
  void RefreshRows();
  void OpenGroup(const MapGroupStats& group);

 private:
  void BuildRows();
};
