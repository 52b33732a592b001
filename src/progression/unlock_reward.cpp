/*
 * Keeps a pot of gems that fills as product lines unlock and empties by a rewarded ad or by
 * timeout. OnInit points the `addUnlockReward` callback of each line at AddReward, which tops up
 * the pot and restarts the repeating call that drives Tick. Tick draws the state, counts down and
 * finally clears the pot. Collect never stops the timer itself: it zeroes the pot, and the next
 * Tick sees that and hides the button.
 */
#include "progression/unlock_reward.h"

#include <algorithm>
#include <string>

#include "common/delay_call_master.h"
#include "core/rewarded_ads.h"
#include "data/data_manager.h"
#include "data/level_data.h"
#include "maps/map_stats.h"
#include "platform/game_object.h"
#include "platform/text.h"
#include "production/product_machine_level.h"
#include "production/product_manager.h"
#include "progression/current_map.h"
#include "services/ga_log.h"
#include "ui/all_magnet_control.h"
#include "ui/bar_scale_animation.h"
#include "ui/button_animation_base.h"

namespace {

constexpr float kMinBar = 1e-4f;

void ShowButton(ButtonAnimationBase* button, bool shown) {
  if (button) button->gameObject()->SetActive(shown);
}

}  // namespace

void UnlockReward::OnRegisterEvent() {
  RegisterEvent(EventNameType::INIT, &UnlockReward::OnInit);
}

void UnlockReward::OnDestroyed() {
  StopTimer();
  if (instance_ == this) instance_ = nullptr;
}

void UnlockReward::OnInit() {
  ShowButton(rewardBtn, false);
  if (rewardBtn) rewardBtn->onButtonClick.AddListener([this] { Collect(); });
  // Every line of the map hands its unlock gems to this pot.
  if (ProductManager* registry = ProductManager::Instance()) {
    for (ProductMachineLevel* line : registry->machineLevels) {
      line->addUnlockReward = [this](int gems) { AddReward(gems); };
    }
  }
}

void UnlockReward::AddReward(int gems) {
  diamondReward += gems;
  ShowButton(rewardBtn, true);
  cooldown = kCooldown;
  StartTimer();
}

void UnlockReward::StartTimer() {
  // Stopping first keeps a single repeating call alive. With two running, the 30 seconds would
  // drain twice as fast.
  StopTimer();
  timerRunning_ = true;
  timer_ = StartRoutine(KVR::Common::DelayCallMaster::RepeatCall(1.f, [this] { Tick(); }));
}

void UnlockReward::StopTimer() {
  // `timer_` keeps its old handle after a stop, so this flag alone tells whether there is a
  // routine to stop. Tick and OnDestroyed can therefore both call here.
  if (!timerRunning_) return;
  timerRunning_ = false;
  StopRoutine(timer_);
}

void UnlockReward::Tick() {
  // The check comes before the decrement. From 30, the first Tick draws 30/30, the thirtieth draws
  // 1/30 and leaves 0, and the one after that clears the pot. In that last gap Collect already
  // refuses, because IsCooldown is false.
  if (diamondReward <= 0 || cooldown <= 0) {
    // Run out, or collected: what is left in the pot is gone.
    diamondReward = 0;
    cooldown = 0;
    ShowButton(rewardBtn, false);
    StopTimer();
    return;
  }
  if (bar) bar->AnimationFill(std::clamp(GetRateDelay(), kMinBar, 1.f), kBarSeconds);
  if (rewardText) rewardText->SetText("<sprite=1>" + std::to_string(diamondReward));
  --cooldown;
  MapStats* map = current_map::Stats();
  if (map && map->levelData) {
    map->levelData->alienGiftData.AddAppearNewMenuCount();
    DataManager::MarkDataChange();
  }
}

void UnlockReward::Collect() {
  if (!HasReward() || !IsCooldown()) return;
  // The ad may finish after this object is gone. `alive_` dies with it, so the expired check has
  // to come before any use of `this`.
  std::weak_ptr<bool> alive = alive_;
  RewardedAds::Current().ShowRewardAds(AdsLocation::unlock_reward, [this, alive](AdsResult result) {
    if (alive.expired()) return;
    MapStats* map = current_map::Stats();
    if (map && map->levelData) GALog::LogNewMenu(*map->levelData, result == AdsResult::success);
    if (result != AdsResult::success || !HasReward()) return;
    // The pot can have changed while the ad ran, so the amount is read only now, and copied
    // because ResetDiamond zeroes it before the payment.
    const int gems = diamondReward;
    ResetDiamond();
    DataManager::Instance().LocalData().AddDiamond(static_cast<float>(gems));
    if (AllMagnetControl* fly = AllMagnetControl::Instance()) {
      fly->StartMagnetControl(MagnetType::DIAMOND, std::to_string(gems),
                              rewardBtn ? &rewardBtn->gameObject()->transform() : nullptr, nullptr);
    }
  });
}
