#pragma once
// A new map opens with its lines locked and the first of them free, which a newcomer does not
// see from the price tags alone: once the start-of-game popups are done, the guide points at the
// free lock (arrow and a line, no dimming) until it is tapped, and not again in that visit.
// While a tutorial stage points, the stage has the guide. While a window or panel is open the
// hint steps aside (it would point through the window) and comes back when it closes.

#include "core/game_event_base.h"

class ButtonAnimationBase;

class FreeLockHint : public GameEventBase {
 public:
  static constexpr const char* kMessage = "free_lock";

  // The price tag of the first free locked line, when no line of the current map is open yet;
  // null otherwise.
  static ButtonAnimationBase* FreeLock();
  // Points at the free lock if there is one and nothing else points.
  void Offer();
  bool IsShowing() const { return showing_; }

  void OnRegisterEvent() override;
  void OnRemoveAllEvent() override;
  void Update() override;

 private:
  void OnLockTapped();
  void OnStagePoints() { showing_ = aside_ = false; }

  bool showing_ = false;
  bool offered_ = false;
  bool aside_ = false;  // showing, but hidden under an open window
};
