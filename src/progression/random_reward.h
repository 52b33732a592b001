#pragma once
// The visitor gift: a flying visitor comes onto the screen every so often and waits there;
// tapped, it offers a gift of about a minute of the map's production in gold, or some gems
// by the chance of the gem merchandise line. The first two maps give it away; later maps ask
// for a rewarded video and pay only when it was watched to the end. Ignored, the visitor flies
// off and comes back after the same wait. Never on the first map, nor on a completed one.
//
// Gifts are paid and saved the moment they are earned; the coins or gems that fly after are
// the show.
//
// Scene references are all optional: a null one is skipped.

#include <memory>
#include <string>

#include "core/game_event_base.h"
#include "platform/tween.h"
#include "values/number.h"

namespace platform {
class GameObject;
class ParticleSystem;
class Text;
}  // namespace platform
class ButtonAnimationBase;
class PopupAnimationBase;

class RandomReward : public GameEventBase {
 public:
  static constexpr float kEnterSeconds = 0.7f;
  static constexpr float kLeaveSeconds = 1.f;
  static constexpr int kFirstAdMap = 2;  // map index: the gift costs a video from here on

  ButtonAnimationBase* rewardBtn = nullptr;   // the visitor
  platform::GameObject* movePoint = nullptr;  // where it waits (a sibling of the visitor)
  platform::GameObject* endPoint = nullptr;   // where it leaves to
  platform::GameObject* notiAds = nullptr;    // the video marker, from the first ad map on
  PopupAnimationBase* rewardPopup = nullptr;
  ButtonAnimationBase* claimBtn = nullptr;
  platform::GameObject* claimAdIcon = nullptr;  // on the claim button where a video is asked
  platform::Text* rewardAmountTxt = nullptr;
  platform::ParticleSystem* smokeParticle = nullptr;

  // The gift a visitor would bring now: the map's open lines, a minute of sales each (times
  // the product's factor), times the gift merchandise rate; gems instead by the gem chance.
  struct Gift {
    Number gold;
    int gems = 0;
    bool isGem = false;
    std::string text;  // "<sprite=1>+7.5" for gems, "<sprite=0>+1.2K" for gold
  };
  static Gift ComputeGift();

  enum class State { Idle, Waiting, Entering, OnScreen, Leaving };
  State CurrentState() const { return state_; }
  const Gift& CurrentGift() const { return gift_; }
  // Free on the first maps, else a video.
  static bool IsFreeClaim();

  // The visitor's tap: stops the leave timer and opens the gift.
  void OpenGift();
  // The gift's claim button.
  void Claim();
  // Flies off (leave timer, claim, closed gift) and waits to come back.
  void Leave();

  void OnRegisterEvent() override;

 protected:
  void OnDestroyed() override;

 private:
  void OnInitDone();
  void OnStartGame();
  void WaitToEnter();
  void Enter();
  void OnGiftHidden();
  void Pay(const Gift& gift);
  void SetSmoke(bool on);
  void SetVisitorInteractable(bool on);

  State state_ = State::Idle;
  platform::Vector3 restPosition_{};
  platform::Tween delayTween_;  // the pending wait, to enter or to leave
  platform::Tween moveTween_;
  Gift gift_;
  bool claiming_ = false;
  // Goes with the component; a video answering after the scene has gone finds it expired.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
