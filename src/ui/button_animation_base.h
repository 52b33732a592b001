#pragma once
// Base of every button: press, slide-off, slide-back and release handling, the click
// notification and channel, and the link to the world camera's drag lock. The hooks do nothing
// here; the kinds (ButtonAnimationClick, ButtonAnimationChangeObject, SpringyButtonAnimation)
// give them their animations.
//
// Press flow: down -> (leave / re-enter while dragging) -> up. Releasing after leaving is no
// click. With isDragDisableClick a drag of 5 units or more is handed to the parent (a scroll
// list) and the release does not click.

#include <functional>

#include "core/audio_play_event_channel.h"
#include "core/game_event_base.h"
#include "core/list_event_channel.h"
#include "platform/pointer_events.h"
#include "ui/ui_event.h"

class ButtonAnimationBase : public GameEventBase,
                            public platform::IPointerDownHandler,
                            public platform::IPointerUpHandler,
                            public platform::IDragHandler,
                            public platform::IBeginDragHandler,
                            public platform::IEndDragHandler,
                            public platform::IPointerEnterHandler {
 public:
  static constexpr float kDragDistance = 5;
  // Every button sounds the house click unless it is given another channel (or none).
  static constexpr const char* kClickSound = "Sound click";

  ButtonAnimationBase();

  // Told of every button as it starts (START_GAME), before its own StartBase: the running
  // tutorial collects its targets through it.
  static inline std::function<void(ButtonAnimationBase*)> onButtonStart;
  // Told of every button as it goes, so nothing keeps pointing at it.
  static inline std::function<void(ButtonAnimationBase*)> onButtonGone;

  bool interactable = true;
  bool enableAnimation = true;
  bool lockDragWorldSpace = true;
  bool isDragDisableClick = false;
  VoidEventChannel* eventChannelOnClick = nullptr;
  AudioPlayEventChannel* buttonClickEffect = nullptr;
  UiEvent<> onButtonClick;
  UiEvent<> onEnterButton;
  bool isExitBtn = false;
  bool isDragBtn = false;
  bool isPointerDown = false;
  platform::Vector3 startPointDrag;

  bool Interactable() const { return interactable; }
  void SetInteractable(bool value);
  bool IsDragDisableClick() const { return isDragDisableClick; }
  void SetIsDragDisableClick(bool value) { isDragDisableClick = value; }
  VoidEventChannel* EventChannelOnClick() const { return eventChannelOnClick; }
  UiEvent<>& OnButtonClick() { return onButtonClick; }
  UiEvent<>& OnEnterButton() { return onEnterButton; }

  void OnRegisterEvent() override;
  void OnRemoveAllEvent() override;
  void OnPointerDown(platform::PointerEventData& data) override;
  void OnPointerUp(platform::PointerEventData& data) override;
  void OnDrag(platform::PointerEventData& data) override;
  void OnBeginDrag(platform::PointerEventData& data) override;
  void OnEndDrag(platform::PointerEventData& data) override;
  void OnPointerEnter(platform::PointerEventData& data) override;
  virtual void OnChangeInteractable() {}
  // START_GAME: where the tutorial manager finds its target buttons.
  virtual void StartBase() {}
  virtual void OnClickUp() {}
  virtual void OnDragClick() {}
  virtual void OnExitClick() {}
  virtual void OnEnterClick() {}
  virtual void OnPointerEnterButton() {}
  virtual void OnClickDown() {}

  // Click notification: onButtonClick, then the click sound.
  void CallButtonEvent();
  // Click channel: raises eventChannelOnClick.
  void CallEventChannel();

 protected:
  enum class DragStage { Begin, Drag, End };
  // Hands a drag event to the first handler above this button.
  void PassDragUp(platform::PointerEventData& data, DragStage stage);

 private:
  void StartBaseListener() {
    if (onButtonStart) onButtonStart(this);
    StartBase();
  }
  bool IsOverSelf(const platform::PointerEventData& data) const;
};
