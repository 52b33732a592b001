#pragma once
// The two looks of the business growth window: MINI on the first maps of the game, SMART from
// map index 6 on. Each look sets the window's height and which of its parts are there.

#include <vector>

namespace platform {
class GameObject;
}

enum class BussinessGrowthMode : int { MINI = 0, SMART = 1 };

// SMART when the map index (7 x group + map) is above 5.
BussinessGrowthMode BussinessGrowthModeOf(int mapIndex);

struct BussinessGrowthConfig {
  BussinessGrowthMode bussinessGrowthMode = BussinessGrowthMode::MINI;
  float contentHeight = 905;
  std::vector<platform::GameObject*> hideObject;
  std::vector<platform::GameObject*> showObject;

  BussinessGrowthMode Mode() const { return bussinessGrowthMode; }
  float ContentHeight() const { return contentHeight; }
  // The content takes the look's height at local (0, 0); hideObject go, showObject come.
  void InitContent(platform::GameObject* content) const;
};
