/*
 * Looks for one gift worth tapping per call, trying the daily calendar, then the visitor, then the
 * pot, then the HUD button that opens the calendar. A candidate must pass its own checks on what
 * is shown and pressable, and then Offer, which remembers when each target was last handed out.
 * When Offer refuses one, the search goes on to the next candidate, so a tap still settling does
 * not hold up the other gifts.
 */
#include "autoplay/gift_choice.h"

#include <string>

#include "hud/main_ui.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/image.h"
#include "progression/daily_reward_element.h"
#include "progression/daily_reward_ui.h"
#include "progression/random_reward.h"
#include "progression/unlock_reward.h"
#include "services/ads_manager.h"
#include "ui/button_animation_base.h"
#include "ui/popup_animation_base.h"

namespace {

// Seconds before the same target is offered again: a claim button hides as it is paid, a
// video claim is not pressed again while its answer comes.
constexpr double kClaimAgain = 2.0;
constexpr double kVideoAgain = 15.0;

bool Shown(const platform::GameObject* o) {
  return o && o->activeInHierarchy();
}

bool Usable(const ButtonAnimationBase* button) {
  return button && Shown(button->gameObject()) && button->Interactable();
}

platform::Scene& Scene() {
  return platform::Engine::Instance().activeScene();
}

// A video claim asked for with no ad loaded is never answered, and the visitor would wait on
// screen for it.
bool RewardedAdReady() {
  const KVR::MaxMediation::AdsManager* ads = KVR::MaxMediation::AdsManager::Existing();
  return ads && ads->HasReward();
}

}  // namespace

// Records the offer at once, on the assumption that the caller makes the tap. The wait comes from
// the current call and is not stored: a target offered at 10.0 with a wait of 2.0 is refused at
// 11.9 and offered again at 12.0. A refusal leaves the stored time alone, so asking every frame
// does not prolong the wait.
std::optional<GiftTap> GiftChoice::Offer(platform::GameObject* target, std::string action,
                                         std::string detail, double now, double again) {
  auto last = offeredAt_.find(target);
  if (last != offeredAt_.end() && now - last->second < again) return std::nullopt;
  offeredAt_[target] = now;
  return GiftTap{target, std::move(action), std::move(detail)};
}

std::optional<GiftTap> GiftChoice::Next(double now) {
  if (auto* daily = Scene().FindObjectOfType<DailyRewardUI>(true); daily && daily->IsShow()) {
    for (DailyRewardElement* row : daily->dailyRewardElements) {
      // Rows are null-checked before their button is read, and index counts from 0, so index 0 is
      // reported as day 1.
      if (row && Usable(row->rewardBtn)) {
        if (auto tap = Offer(row->rewardBtn->gameObject(), "collect daily reward",
                             "day " + std::to_string(row->index + 1), now, kClaimAgain))
          return tap;
      }
    }
    if (Usable(daily->rewardBtn)) {
      if (auto tap = Offer(daily->rewardBtn->gameObject(), "collect daily reward", "day 7", now,
                           kClaimAgain))
        return tap;
    }
  }
  if (auto* visitor = Scene().FindObjectOfType<RandomReward>(true)) {
    const bool free = RandomReward::IsFreeClaim();
    // A free claim needs no ad. This one flag gates both the claim and the tap that opens the
    // visitor's popup, so the popup is not opened for a gift that could not be claimed then.
    const bool claimable = free || RewardedAdReady();
    if (claimable && visitor->rewardPopup && visitor->rewardPopup->IsShow() &&
        Usable(visitor->claimBtn)) {
      const RandomReward::Gift& gift = visitor->CurrentGift();
      const std::string amount =
          gift.isGem ? std::to_string(gift.gems) + " gems" : gift.gold.DisplayNumber() + " gold";
      // The same button gets the short wait when the claim is free and the long one when a video
      // has to answer.
      if (auto tap = Offer(visitor->claimBtn->gameObject(), "claim visitor gift",
                           amount + (free ? ", free" : ", for a video"), now,
                           free ? kClaimAgain : kVideoAgain))
        return tap;
    }
    if (claimable && visitor->CurrentState() == RandomReward::State::OnScreen &&
        Usable(visitor->rewardBtn)) {
      if (auto tap = Offer(visitor->rewardBtn->gameObject(), "tap visitor", "", now, kClaimAgain))
        return tap;
    }
  }
  // The pot takes the longer wait of the two, the one also used for video claims.
  if (UnlockReward* pot = UnlockReward::Instance();
      pot && pot->HasReward() && Usable(pot->rewardBtn)) {
    if (auto tap = Offer(pot->rewardBtn->gameObject(), "collect new-menu pot",
                         std::to_string(pot->diamondReward) + " gems", now, kVideoAgain))
      return tap;
  }
  // Comes last, so that rewards which can already be collected go before opening the calendar. The
  // dot must be showing, otherwise the calendar would be opened with nothing waiting.
  if (MainUI* hud = MainUI::Instance(); hud && Usable(hud->dailyRewardBtn) &&
                                        hud->notiDailyRewards &&
                                        Shown(hud->notiDailyRewards->gameObject())) {
    if (auto tap =
            Offer(hud->dailyRewardBtn->gameObject(), "open daily reward", "", now, kClaimAgain))
      return tap;
  }
  return std::nullopt;
}
