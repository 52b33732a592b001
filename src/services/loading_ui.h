#pragma once
// The overlay that covers the game while a rewarded ad is asked for: it shows when a request is
// made and hides when the ad is displayed, fails to display or fails to load. When no ad comes,
// it says so after `waitSeconds` and goes away `notReadySeconds` later; the request is then
// dropped (the wrapper never answers a request it could not show).

#include "platform/component.h"

class LocalizeEvent;

class LoadingUI : public platform::Component {
 public:
  platform::GameObject* overlay = nullptr;  // the darkened screen with the message
  LocalizeEvent* message = nullptr;
  float waitSeconds = 4;      // real seconds before "not ready"
  float notReadySeconds = 2;  // real seconds "not ready" stays

  bool IsShown() const { return state_ != State::Hidden; }
  bool IsNotReady() const { return state_ == State::NotReady; }

  void Show();
  void Hide();

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  enum class State { Hidden, Waiting, NotReady };
  void Say(const char* entry);

  State state_ = State::Hidden;
  float waited_ = 0;
  bool registered_ = false;
};
