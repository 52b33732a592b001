#pragma once
// Offline revenue: while the game is closed the current map's open machines keep cooking. On
// return the window shows the time away (up to the cap), the gold it made and a button that
// doubles it for a rewarded video; closing the window, however it closes, flies the coins into
// the gold counter and pays.
//
// The away time is kept in the save (OfflineData) in minutes and cleared only when the coins
// land, so short absences add up to the cap, and leaving the scene mid-flight loses nothing.
// The first two maps never offer it; the time keeps counting for a later map.
//
// Scene references are all optional: a null one is skipped.

#include <memory>

#include "core/game_event_base.h"
#include "values/number.h"

namespace platform {
class Text;
class Transform;
}  // namespace platform
class BarScaleAnimation;
class ButtonAnimationBase;
class Noti;
class PopupAnimationBase;
struct OfflineData;

class OfflineRevenueUI : public GameEventBase {
 public:
  static constexpr float kMinOfferMinutes = 5;  // offered only for more than this
  static constexpr int kFirstOfferedMap = 2;    // map index
  static constexpr int kQueueIndex = 0;         // after the new-map intro

  PopupAnimationBase* offlineRewardPopup = nullptr;
  platform::Text* goldRewardTxt = nullptr;
  platform::Text* currentTimeTxt = nullptr;
  platform::Text* maxTimeTxt = nullptr;
  BarScaleAnimation* timeBar = nullptr;  // counted time over the cap
  ButtonAnimationBase* x2RewardBtn = nullptr;
  Noti* noti = nullptr;          // bounces while the window is shown
  float MAX_OFFLINE_MINUTE = 0;  // the cap in milliseconds, despite its name
  Number goldReward;             // the amount on offer
  bool isGamePasue = false;

  // The cap of counted away time: the catalogue's maxOfflineMinute (seconds, despite its name)
  // times the rate of the away-time merchandise line, read even before it is bought.
  static double CapMs();
  static float CapMinutes();
  // Gold the open machines of the current map make in `minutes`, times the offline revenue
  // merchandise rate; boosters are applied when it is paid.
  static Number CalculatorGoldReward(float minutes);

  // What a return offers: the away time counted (cut down to the cap) and its gold, before the
  // boosters and the video's doubling.
  struct Offer {
    float minutes = 0;
    Number gold;
  };
  // The offer for the time accumulated in `offline`, with the map as it is now; the cut to the
  // cap is written back, as reading the time does.
  static Offer OfferFor(OfflineData& offline);
  // The offer a return after `awayMs` away would make now, nothing accumulated before: what
  // the built-in player's pacing probe logs.
  static Offer OfferAfterAbsence(double awayMs);
  // The current map offers the payout at all: past the first two maps and not completed.
  static bool OfferedOnThisMap();

  // Counts the time away, recomputes the amount and fills the texts and the bar.
  void UpdateOfflineReward();
  // Worth offering now: gold to pay, more than 5 minutes away, past the first two maps and the
  // map not completed.
  bool IsEligible() const;
  // The x2 button: a rewarded video; on success the amount doubles. Either way the window
  // closes, which collects.
  void DoubleReward();
  // The window's hide notification: coins fly, then the amount is paid and the time cleared.
  // Once per offer: a second hide while the coins fly pays nothing more.
  void Collect();
  bool IsCollecting() const { return collecting_; }

  void OnRegisterEvent() override;
  void OnApplicationPause(bool paused) override;

 private:
  void OnInit();
  void OnInitDone();
  void Pay(Number amount);
  void StartNoti();
  platform::Transform* FlyStart() const;

  float minutes_ = 0;  // counted away time at the last refresh
  bool collecting_ = false;
  bool doubled_ = false;  // the last x2 video of this offer was watched to the end
  // Goes with the component; a video answering after the scene has gone finds it expired.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
