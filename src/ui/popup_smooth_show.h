#pragma once
// The full-screen window style of popup: a darkened background that fades in, a close button,
// and content that drops in from below with a small swing. The close and background buttons
// are off while the content moves, so a tap cannot close a window that is still arriving; the
// background only ever closes the window when its button is interactable in the scene.
//
// Hiding is at once (no animation). Raising openEventChannel opens the window.

#include "core/list_event_channel.h"
#include "ui/popup_animation_base.h"

namespace platform {
class GameObject;
class Image;
}  // namespace platform
class ButtonAnimationBase;

class PopupSmoothShow : public PopupAnimationBase {
 public:
  static constexpr float DEFAULT_MOVE_Y = -600;  // the content's start height

  // Swing heights around the content's resting height, taken at INIT.
  float MAX_MOVE_Y = 0;
  float END_MOVE_Y = 0;
  float MIN_MOVE_Y = 0;
  bool backgroundBtnEnable = true;  // read from the background's button at INIT
  bool useContentMove = true;       // the drop-in, or a plain appearance
  float maxFade = 0.8f;             // background darkness
  platform::GameObject* contents = nullptr;
  ButtonAnimationBase* close = nullptr;
  platform::Image* backGround = nullptr;  // carries the background button
  VoidEventChannel* openEventChannel = nullptr;
  ListenerChain<> OnSmoothComplete;  // the opening animation has finished

  platform::GameObject* Content() const { return contents; }
  ButtonAnimationBase* BackgroundButton() const;

  void Show() override;
  void Hide() override;
  // Close button: `state`; background button: `state` and backgroundBtnEnable.
  void SetButtonsInteractable(bool state);

  void OnRegisterEvent() override;
  void OnRemoveAllEvent() override;

 private:
  void InitPopup();
  void StartPopup();
  void OpenFromChannel() { Show(); }
  void DropIn();
  void RunSmoothComplete() { OnSmoothComplete(); }
};
