#pragma once
// One map's row of a group's pass: its icon and name, a lock while the map is not reached,
// and for each track the reward with its claim button, attention marker and claimed mark.

#include "core/game_event_base.h"
#include "progression/map_pass.h"

namespace platform {
class GameObject;
class Image;
class Text;
}  // namespace platform
class ButtonAnimationBase;
class LocalizeEvent;
class Noti;

class MapPassElement : public GameEventBase {
 public:
  struct Track {
    ButtonAnimationBase* claimBtn = nullptr;
    Noti* passNoti = nullptr;
    platform::Text* passRewardTxt = nullptr;
    platform::GameObject* claimPassParent = nullptr;  // the claimed mark
  };

  platform::Image* levelIcon = nullptr;
  LocalizeEvent* levelNameLocalizeEvent = nullptr;  // variable "level_name"
  platform::GameObject* contentLock = nullptr;
  Track normal;
  Track gold;
  platform::GameObject* goldLockPassParent = nullptr;  // the gold track is open to everyone

  // Shows the map's row as the save has it.
  void Setup(const MapGroupStats& group, const MapStats& map);

  Track& TrackOf(PassTrack track) { return track == PassTrack::GOLD ? gold : normal; }
};
