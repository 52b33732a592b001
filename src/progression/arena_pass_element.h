#pragma once
// One map group's row of the pass overview: its banner, how many of its maps are reached, and
// the gems each track still holds there. Tapping it opens the group's pass once one of its
// maps is reached; before that the banner says which group to reach.

#include <functional>

#include "core/game_event_base.h"
#include "progression/map_pass.h"

namespace platform {
class GameObject;
class Image;
class Text;
}  // namespace platform
class BarScaleAnimation;
class ButtonAnimationBase;
class LocalizeEvent;
class Noti;

class ArenaPassElement : public GameEventBase {
 public:
  struct Track {
    platform::GameObject* passParent = nullptr;
    Noti* passNoti = nullptr;
    platform::Text* passRewardTxt = nullptr;
  };

  platform::Image* bannerImage = nullptr;
  BarScaleAnimation* stageBar = nullptr;
  platform::GameObject* lockPanel = nullptr;
  platform::GameObject* bottomContent = nullptr;
  LocalizeEvent* mapNameLocalize = nullptr;  // variables "groupId", "mapName"
  LocalizeEvent* stageLocalize = nullptr;    // variable "stage"
  Track normalPass;
  Track goldPass;
  ButtonAnimationBase* btn = nullptr;
  std::function<void(const MapGroupStats&)> openPass;  // the overview opens the group's pass

  void Setup(const MapGroupStats& group);
  // From the save: the bar, the lock, the unclaimed totals.
  void Refresh();
  // The row's tap.
  void Open();
  const MapGroupBattlePassInfor& Info() const { return info_; }

 private:
  const MapGroupStats* group_ = nullptr;
  MapGroupBattlePassInfor info_;
  bool bound_ = false;
};
