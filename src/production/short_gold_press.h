#pragma once
// Sits on a price button beside it: a press while the gold cannot pay the price sounds the
// error, where the greyed-out button itself stays silent. Another reason to be greyed out
// (the line at its top level) keeps it silent.

#include "core/audio_play_event_channel.h"
#include "platform/component.h"
#include "platform/pointer_events.h"

class ButtonAnimationBase;

class ShortGoldPress : public platform::Component,
                       public platform::IPointerDownHandler,
                       public platform::IPointerUpHandler {
 public:
  AudioPlayEventChannel* errorEffect = nullptr;
  bool isShort = false;  // the gold is below the price the button shows
  // For a button inside a scroll list: sound on release, and only when the press did not move
  // far enough to be a scroll of the list.
  bool onRelease = false;

  void OnPointerDown(platform::PointerEventData& data) override;
  void OnPointerUp(platform::PointerEventData& data) override;

  // Sets `button` interactable exactly when the gold pays; a short price arms the error.
  static void SetPayable(ButtonAnimationBase* button, bool payable, bool isShort);

 private:
  void Sound();
};
