#pragma once
// The bouncing attention marker (an arrow or a dot on a button that has news). Hidden at
// creation; PlayNoti shows it and starts the bounce half a second later, looping; StopNoti puts
// it back at rest and hides it.

#include "core/game_event_base.h"
#include "platform/canvas.h"

class Noti : public GameEventBase {
 public:
  platform::CanvasGroup* canvasGroup = nullptr;
  bool notiTween = false;  // the bounce is running (its tween targets this transform)
  platform::Vector3 restScale{1, 1, 1};
  platform::Vector3 restRotation;

  void PlayNoti();
  void StopNoti();
  void SetStatsNoti(bool on) { on ? PlayNoti() : StopNoti(); }
  bool IsPlay() const;

  void OnRegisterEvent() override;

 private:
  void Show(bool on);
};
