#pragma once
// The house ad on screen: a full-screen card of the game's own (a tip, or a look at a theme to
// come) with a countdown and a close button. Closing before the countdown ends closes the ad
// early, and a rewarded ad closed early earns nothing. The card serves the house-ad network
// as its presenter.

#include <vector>

#include "platform/component.h"
#include "platform/house_ad_network.h"

class ButtonAnimationBase;
namespace platform {
class Image;
}
class LocalizeEvent;

class HouseAdCard : public platform::Component {
 public:
  struct Card {
    const char* icon;
    const char* headline;  // table "UI"
    const char* body;
  };
  // The cards, shown in turn.
  static const std::vector<Card>& Cards();

  platform::GameObject* root = nullptr;  // the full-screen card, hidden between ads
  platform::Image* icon = nullptr;
  LocalizeEvent* headline = nullptr;
  LocalizeEvent* body = nullptr;
  LocalizeEvent* countdown = nullptr;
  ButtonAnimationBase* close = nullptr;

  bool IsShown() const { return shown_; }
  // Real seconds left before the ad has played out.
  float SecondsLeft() const { return remaining_; }

  void Present(platform::HouseAdNetwork::Showing showing);
  void Close();

  void Awake() override;
  void Update() override;

 private:
  void WriteCountdown();

  platform::HouseAdNetwork::Showing showing_;
  bool shown_ = false;
  float remaining_ = 0;
  int shownSeconds_ = -1;
  size_t next_ = 0;
};
