/*
 * Runs the visitor as a timed cycle: wait, fly in, stay, fly off, wait again. START_GAME starts
 * it, and after that each step schedules the next through delayTween_ or the end of moveTween_.
 * The gift is fixed when the visitor enters, so the text shown and the amount paid come from the
 * same Gift. Taps and claims count only in the OnScreen state, and claiming_ holds the visitor
 * there until the video answers. Each ending, whether ignored, closed or claimed, goes through
 * Leave.
 */
#include "progression/random_reward.h"

#include <charconv>
#include <cmath>

#include "common/random_master.h"
#include "core/rewarded_ads.h"
#include "data/data_manager.h"
#include "data/level_data.h"
#include "maps/map_manager.h"
#include "maps/map_stats.h"
#include "maps/product_stats.h"
#include "platform/game_object.h"
#include "platform/particle_system.h"
#include "platform/text.h"
#include "production/product_machine.h"
#include "production/product_machine_level.h"
#include "production/product_manager.h"
#include "progression/current_map.h"
#include "services/ga_log.h"
#include "ui/all_magnet_control.h"
#include "ui/button_animation_base.h"
#include "ui/popup_animation_base.h"

namespace {

LocalDataCustom& Local() {
  return DataManager::Instance().LocalData();
}

// With evenUnbought false an unbought line reads as 0; with true it gives its base rate.
float MerchandiseRate(UpgradeMerchandiseType type, bool evenUnbought) {
  const int level = Local().GetUpgradeMerchandiseData(type).level;
  return MapManager::Instance().GetRateUpgradeMerchandiseStats(type, evenUnbought, level);
}

LevelData* CurrentLevelData() {
  MapStats* map = current_map::Stats();
  return map ? map->levelData : nullptr;
}

// Writes the shortest form that reads back as the same float, so 7.5 stays "7.5" and 8 has no
// decimals.
std::string General(float value) {
  char buffer[32];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return ec == std::errc() ? std::string(buffer, end) : std::string("0");
}

void Show(platform::GameObject* o, bool shown) {
  if (o) o->SetActive(shown);
}

}  // namespace

RandomReward::Gift RandomReward::ComputeGift() {
  Gift gift;
  if (ProductManager* registry = ProductManager::Instance()) {
    for (const ProductMachine* machine : registry->Machines()) {
      const ProductMachineLevel* line = machine ? machine->productMachineLevel : nullptr;
      if (!machine || !machine->IsUnlock() || !line || !line->productStats ||
          !line->productMachineData)
        continue;
      // A line selling for 20 gold every 4 seconds makes 5 a second, so 300 a minute; a factor of
      // 0.5 leaves 150.
      Number gold = line->GetGoldReward().Divide(line->GetCooldownMake(), false);
      gold.MultiplySelf(60);
      gold.MultiplySelf(line->productStats->alphaRandomReward);
      gift.gold.AddNumberSelf(gold);
    }
  }
  // One rate scales both kinds of gift, the gold here and the gems below.
  const float rate = MerchandiseRate(UpgradeMerchandiseType::AD_REWARD_REVENUE_INCREASES, true);
  gift.gold.MultiplySelf(rate);
  // No gem gift while the gem chance line is unbought (its rate reads 0 then).
  gift.isGem = KVR::Common::RandomMaster::RandomRate(
      MerchandiseRate(UpgradeMerchandiseType::CHANCE_GEM_AD_REWARD, false));
  const float gems = rate * MapManager::Instance().randomRewardStats.diamondReward;
  // Gems are paid whole: 5 gems at a rate of 1.5 make 7.5, and 7 are paid.
  gift.gems = static_cast<int>(std::floor(gems));
  gift.text =
      gift.isGem ? "<sprite=1>+" + General(gems) : "<sprite=0>+" + gift.gold.DisplayNumber();
  return gift;
}

bool RandomReward::IsFreeClaim() {
  return current_map::Index() < kFirstAdMap;
}

void RandomReward::OnRegisterEvent() {
  RegisterEvent(EventNameType::INIT_DONE, &RandomReward::OnInitDone);
  RegisterEvent(EventNameType::START_GAME, &RandomReward::OnStartGame);
}

void RandomReward::OnDestroyed() {
  // Both tweens call back into this component, so they must not outlive it.
  delayTween_.Kill();
  moveTween_.Kill();
}

void RandomReward::OnInitDone() {
  if (rewardBtn) {
    // The resting place is read before anything moves the visitor; each entry starts from it and
    // each exit returns to it.
    restPosition_ = rewardBtn->gameObject()->transform().localPosition();
    rewardBtn->onButtonClick.AddListener([this] { OpenGift(); });
    Show(rewardBtn->gameObject(), false);
  }
  if (claimBtn) claimBtn->onButtonClick.AddListener([this] { Claim(); });
  if (rewardPopup) rewardPopup->OnHide.Add(Listener<>(this, &RandomReward::OnGiftHidden));
}

void RandomReward::OnStartGame() {
  const LevelData* level = CurrentLevelData();
  // The cycle never starts without a level, on level id 0 or below, or on a completed map; the
  // state then stays Idle, where taps and claims do nothing.
  if (!level || level->levelId <= 0 || level->isBuildDone) return;
  WaitToEnter();
}

void RandomReward::WaitToEnter() {
  state_ = State::Waiting;
  SetVisitorInteractable(false);
  // The video markers are set again on each wait, and both follow the same test that Claim uses to
  // decide whether to ask for a video.
  Show(notiAds, !IsFreeClaim());
  Show(claimAdIcon, !IsFreeClaim());
  // Kills the pending timer before replacing it, so a single wait is running at a time.
  delayTween_.Kill();
  delayTween_ = platform::Tween::DelayedCall(
      MapManager::Instance().randomRewardStats.delayMoveToInSceen, [this] { Enter(); });
}

void RandomReward::Enter() {
  gift_ = ComputeGift();
  // With no gold to give, such as when no machine is open yet, the visitor stays away and tries
  // again after another full wait. This holds even when the gem chance came up.
  if (gift_.gold.Compare(0) <= 0 || !rewardBtn || !movePoint) {
    WaitToEnter();
    return;
  }
  if (LevelData* level = CurrentLevelData()) {
    level->alienGiftData.AddAppearCount();
    DataManager::MarkDataChange();
  }
  // A tap during the flight in is ignored, because OpenGift asks for OnScreen.
  state_ = State::Entering;
  platform::Transform& visitor = rewardBtn->gameObject()->transform();
  visitor.SetLocalPosition(restPosition_);
  Show(rewardBtn->gameObject(), true);
  SetSmoke(true);
  moveTween_ =
      platform::Tween::LocalMove(&visitor, movePoint->transform().localPosition(), kEnterSeconds)
          .OnComplete([this] {
            state_ = State::OnScreen;
            SetVisitorInteractable(true);
            SetSmoke(false);
            // The stay is timed from arrival, not from the start of the flight.
            delayTween_.Kill();
            delayTween_ = platform::Tween::DelayedCall(
                MapManager::Instance().randomRewardStats.delayMoveToOutSceen, [this] { Leave(); });
          });
}

void RandomReward::Leave() {
  delayTween_.Kill();
  // The state test makes repeated calls harmless: once the visitor is leaving, a second call
  // starts no second flight.
  if (state_ != State::OnScreen || !rewardBtn || !endPoint) return;
  state_ = State::Leaving;
  SetSmoke(true);
  SetVisitorInteractable(false);
  platform::Transform& visitor = rewardBtn->gameObject()->transform();
  moveTween_ =
      platform::Tween::LocalMove(&visitor, endPoint->transform().localPosition(), kLeaveSeconds)
          .SetEase(platform::Ease::InBack)
          .OnComplete([this] {
            SetSmoke(false);
            if (rewardBtn) {
              rewardBtn->gameObject()->transform().SetLocalPosition(restPosition_);
              Show(rewardBtn->gameObject(), false);
            }
            // The next wait starts only after the flight off has ended and the visitor is hidden
            // at its resting place.
            WaitToEnter();
          });
}

void RandomReward::OpenGift() {
  if (state_ != State::OnScreen) return;
  // Without this the visitor could fly off while the player is still looking at the gift.
  delayTween_.Kill();
  if (rewardAmountTxt) rewardAmountTxt->SetText(gift_.text);
  if (rewardPopup) {
    rewardPopup->Show();
  } else {
    // With no gift window, the tap itself claims.
    Claim();
  }
}

void RandomReward::OnGiftHidden() {
  // Closed without a claim: the visitor goes; a claim leaves when its video answers.
  if (claiming_) return;
  if (const LevelData* level = CurrentLevelData()) {
    GALog::LogInvesGift(*level, InvesClaimType::none);
  }
  Leave();
}

void RandomReward::Claim() {
  if (state_ != State::OnScreen || claiming_) return;
  delayTween_.Kill();
  // Set before Hide, whose notification reaches OnGiftHidden: there the flag tells a claim from a
  // plain close, which would be logged as unclaimed and send the visitor off.
  claiming_ = true;
  if (rewardPopup && rewardPopup->IsShow()) rewardPopup->Hide();
  Local().tutorialFreeData.isAlienFreeClaim = true;
  DataManager::MarkDataChange();
  // The callback keeps its own copy, so it pays the gift that was claimed whenever the answer
  // comes.
  const Gift gift = gift_;
  std::weak_ptr<bool> alive = alive_;
  // Shared by the free claim and the video. A video not watched to the end is logged as no claim
  // and pays nothing, but the visitor still leaves.
  auto answered = [this, alive, gift](AdsResult result) {
    if (alive.expired()) return;
    // Cleared on each answer, success or not, so the next visitor can be claimed.
    claiming_ = false;
    if (const LevelData* level = CurrentLevelData()) {
      const InvesClaimType claim = result != AdsResult::success ? InvesClaimType::none
                                   : gift.isGem                 ? InvesClaimType::diamond
                                                                : InvesClaimType::coin;
      GALog::LogInvesGift(*level, claim);
    }
    if (result == AdsResult::success) Pay(gift);
    Leave();
  };
  if (IsFreeClaim()) {
    answered(AdsResult::success);
  } else {
    RewardedAds::Current().ShowRewardAds(AdsLocation::alien_claim_gift, answered);
  }
}

// The balance is changed directly and the flight gets no landing callback, so a missing
// AllMagnetControl costs only the show.
void RandomReward::Pay(const Gift& gift) {
  if (LevelData* level = CurrentLevelData()) {
    level->alienGiftData.AddClaimCount();
    DataManager::MarkDataChange();
  }
  // The coins or gems start from the visitor, which is why Pay runs before Leave.
  platform::Transform* from = rewardBtn ? &rewardBtn->gameObject()->transform() : nullptr;
  AllMagnetControl* fly = AllMagnetControl::Instance();
  if (gift.isGem) {
    Local().AddDiamond(static_cast<float>(gift.gems));
    if (fly)
      fly->StartMagnetControl(MagnetType::DIAMOND, "+" + std::to_string(gift.gems), from, nullptr);
  } else {
    Number gold = gift.gold;
    if (LevelData* level = CurrentLevelData()) level->AddGold(gold);
    if (fly) fly->StartMagnetControlNoAnimtion(MagnetType::COIN, "", from, nullptr);
  }
}

void RandomReward::SetSmoke(bool on) {
  if (!smokeParticle) return;
  if (on) {
    smokeParticle->Play();
  } else {
    smokeParticle->Stop();
  }
}

void RandomReward::SetVisitorInteractable(bool on) {
  if (rewardBtn) rewardBtn->SetInteractable(on);
}
