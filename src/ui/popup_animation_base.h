#pragma once
// Base of every popup: the shown/hidden state, the open and close animations, the show and
// hide notifications other parts attach to, the show analytics line, and the rules that close
// a popup by itself:
//  - a tap that did not hit the interface (EVENT_SYSTEM_CLICK false), unless disableAutoHide;
//  - HIDE_ALL_POPUP, unless disableAllAutoHide;
//  - another popup shown on the same popupShowEventChannel (an exclusive group).
// A popup is shown exactly when its canvas group blocks input.

#include "core/game_event_base.h"
#include "core/listener_list.h"
#include "core/popup_show_event_channel.h"

namespace platform {
class CanvasGroup;
}

// Names a popup in analytics.
enum class PopupType : int {
  NONE = 0,
  UPGRADE_MAP = 1,
  UPGRADE_GLOBAL = 2,
  OFFLINE = 3,
  ALIEN_GIFT = 4,
  BUSINESS_GROW = 5,
  EFFICIENT_OPERATION = 6,
  SETTINGS = 7,
  DAILY_REWARDS = 8,
  PIGGY_BANK = 9,
  SHOP = 10,
  ARENA_PASS = 12,
  MAP_PASS = 13,
  INVITE_HELPER = 14,
};

class PopupAnimationBase : public GameEventBase {
 public:
  PopupType popupType = PopupType::NONE;  // NONE: the show is not logged
  bool startOnWake = false;               // scene flag, no behaviour of its own
  bool disableAutoHide = false;           // ignores taps outside the interface
  bool disableAllAutoHide = false;        // ignores HIDE_ALL_POPUP
  float time = 1.f;                       // duration scale of the open and close animations
  platform::CanvasGroup* canvasGroup = nullptr;
  ::PopupShowEventChannel* popupShowEventChannel = nullptr;  // optional exclusive group
  ListenerChain<> OnShow;                                    // after showing
  ListenerChain<> OnHide;                                    // after hiding

  // Whether the start-of-game queue may show this popup; popups that greet the player say yes.
  virtual bool IsEligible() { return false; }
  virtual void Show();
  virtual void Hide();

  // Alpha 1 and input blocked, or alpha 0 and input passing through, at once.
  void SetStatsPopup(bool isShow);
  bool IsShow() const;
  platform::CanvasGroup* CanvasGroup() const { return canvasGroup; }
  ::PopupShowEventChannel* PopupShowEventChannel() const { return popupShowEventChannel; }

  // Subclasses call the base first, then add their own.
  void OnRegisterEvent() override;
  void OnRemoveAllEvent() override;

 protected:
  // Tells the exclusive group that this popup is now shown; it goes on top of the popup stack
  // that the back key closes.
  void RaisePopupShow();

 private:
  void JoinPopupStack();
  void OnEventSystemClick(bool overUi);
  void OnHideAllPopup();
  void OnPopupShow(PopupAnimationBase* popup);
  void LogUIAppear();
};
