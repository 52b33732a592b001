#pragma once
// One offered helper in the invitation list: its look, name, what it does and the invite
// button (with the video mark for the all-rounder).

#include "maps/game_config_stats.h"
#include "platform/component.h"

namespace platform {
class SkeletonGraphic;
class Text;
}  // namespace platform
class ButtonAnimationBase;
class InviteHelperUI;
class LocalizeEvent;

class InviteHelperElement : public platform::Component {
 public:
  CustomBuffStats customBuffStats;
  platform::SkeletonGraphic* skeletonGraphic = nullptr;
  LocalizeEvent* title = nullptr;
  LocalizeEvent* descreptionLocalizeEvent = nullptr;  // variable "description"
  ButtonAnimationBase* inviteButton = nullptr;
  InviteHelperUI* inviteHelperUI = nullptr;

  // Shows the helper and binds the button, once.
  void Setup(InviteHelperUI* owner);

 private:
  bool bound_ = false;
};
