#pragma once
// The star row of a product line's upgrade pop-up: groups of star widgets, one group shown at
// a time, each covering stars up to its maxStar.

#include <vector>

#include "platform/game_object.h"

// One star: hidden, or shown in its "open" look (earned) or its "max" look (every star of the
// line earned). Either look object may be absent. The slot is the empty place the star fills,
// hidden past the line's last star.
struct StarAnimation {
  platform::GameObject* slot = nullptr;
  platform::GameObject* star = nullptr;
  platform::GameObject* open = nullptr;
  platform::GameObject* max = nullptr;

  void Show(bool isMax) {
    if (star) star->SetActive(true);
    if (open) open->SetActive(!isMax);
    if (max) max->SetActive(isMax);
  }
  void Hide() {
    if (star) star->SetActive(false);
  }
};

struct StarGroup {
  platform::GameObject* parent = nullptr;  // the row
  int maxStar = 0;                         // highest star level the row shows
  std::vector<StarAnimation> starAnimations;
};
