#pragma once
// The world view's looks window: one card per map of the current group, in the look its theme
// dresses it in, or its padlock for a map not reached yet. It shows like any plain window;
// there is no other look to put on a map, so the cards only show (no card is a button).
//
// References are optional: a null one is skipped.

#include <vector>

#include "ui/popup_smooth_show.h"

namespace platform {
class GameObject;
}
class ImageArrayStats;
class LocalizeEvent;

inline constexpr const char* kOpenBuildSkinChannel = "Open map looks";

struct SkinCard {
  platform::GameObject* root = nullptr;
  ImageArrayStats* look = nullptr;  // sprites: the padlock, then the map's own picture
  LocalizeEvent* name = nullptr;    // variable "name"
};

class BuildSkinUI : public PopupSmoothShow {
 public:
  static constexpr int kLockedLook = 0, kOwnLook = 1;

  std::vector<SkinCard> levelBuildBtns;  // one per map slot of a group; extra ones hidden

  void Show() override;

 private:
  void Refresh();
};
