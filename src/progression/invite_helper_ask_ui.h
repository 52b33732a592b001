#pragma once
// The sleeping helper's question: stay for another shift (a watched video) or go, which starts
// the cooldown before a new invitation. It opens only while the helper waits for that answer.

#include "ui/popup_smooth_show.h"

namespace platform {
class SkeletonGraphic;
}
class LocalizeEvent;

class InviteHelperAskUI : public PopupSmoothShow {
 public:
  platform::SkeletonGraphic* skeletonGraphic = nullptr;
  LocalizeEvent* helperNameTxt = nullptr;
  LocalizeEvent* descriptionLocalizeEvent = nullptr;  // variable "description"
  ButtonAnimationBase* askBtn = nullptr;
  ButtonAnimationBase* giveUpBtn = nullptr;

  void Show() override;
  void Ask();
  void GiveUp();

  void OnRegisterEvent() override;

 private:
  void BindButtons();
  bool bound_ = false;
};
