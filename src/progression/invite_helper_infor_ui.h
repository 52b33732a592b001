#pragma once
// About the helper on duty: its look, what it does and, every second while open, its name with
// the duty time left. It opens only while a helper is on duty.

#include "platform/routine.h"
#include "ui/popup_smooth_show.h"

namespace platform {
class SkeletonGraphic;
}
class LocalizeEvent;

class InviteHelperInforUI : public PopupSmoothShow {
 public:
  platform::SkeletonGraphic* skeletonGraphic = nullptr;
  LocalizeEvent* helperNameTxt = nullptr;             // variables "name" and "time"
  LocalizeEvent* descriptionLocalizeEvent = nullptr;  // variable "description"

  void Show() override;
  void Hide() override;

 private:
  void Tick();
  void StopTimer();
  platform::RoutineHandle timer_;
  bool timerRunning_ = false;
};
