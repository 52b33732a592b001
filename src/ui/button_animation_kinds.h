#pragma once
// The three button kinds.
//  - ButtonAnimationClick: the click animation on press, leave and re-enter; the click on
//    release; pointer-enter runs onEnterButton; drags go to the parent.
//  - ButtonAnimationChangeObject: the same, and shows one background while interactable and
//    the other while not.
//  - SpringyButtonAnimation: no press feedback; the springy animation and the click on release.

#include "platform/game_object.h"
#include "ui/button_animation_base.h"

class ButtonAnimationClick : public ButtonAnimationBase {
 public:
  void OnClickDown() override { PlayClick(); }
  void OnExitClick() override { PlayClick(); }
  void OnEnterClick() override { PlayClick(); }
  void OnClickUp() override;
  void OnPointerEnterButton() override { onEnterButton.Invoke(); }
  // Drags always reach the parent (a scroll list scrolls); the base passes them already when
  // isDragDisableClick is set.
  void OnBeginDrag(platform::PointerEventData& data) override;
  void OnDrag(platform::PointerEventData& data) override;
  void OnEndDrag(platform::PointerEventData& data) override;

 protected:
  void PlayClick();
};

class ButtonAnimationChangeObject : public ButtonAnimationClick {
 public:
  platform::GameObject* enableClickBackground = nullptr;
  platform::GameObject* disableClickBackground = nullptr;

  void OnChangeInteractable() override;
  void StartBase() override { OnChangeInteractable(); }
  void Start() override { OnChangeInteractable(); }
  void OnPointerEnterButton() override {}
};

class SpringyButtonAnimation : public ButtonAnimationBase {
 public:
  void OnClickUp() override;
};
