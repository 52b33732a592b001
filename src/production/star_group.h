#pragma once
// The star row of a product line's upgrade pop-up: groups of star widgets, one group shown at
// a time, each covering stars up to its maxStar. Each widget sits on its star's empty place
// (hidden past the line's last star) and shows the "open" look once the star is earned, the
// "max" look once every star of the line is.

#include <vector>

#include "platform/game_object.h"
#include "ui/object_animation_base.h"

struct StarGroup {
  platform::GameObject* parent = nullptr;  // the row
  int maxStar = 0;                         // highest star level the row shows
  std::vector<StarAnimation*> starAnimations;
};
