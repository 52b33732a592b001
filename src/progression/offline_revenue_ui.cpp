/*
 * Turns counted away time into a gold offer and pays it once. At INIT_DONE the amount is computed
 * and the window queued with the load driver, and on later resumes it is recomputed and the window
 * shown directly. Hiding the window is the one trigger for payment: the hide notification runs
 * Collect, which sends the coins off and leaves the payment itself to Pay. The saved OfflineData
 * holds the time until Pay clears it, and collecting_ blocks a second payment or a recount in
 * between.
 */
#include "progression/offline_revenue_ui.h"

#include <memory>
#include <utility>

#include "core/rewarded_ads.h"
#include "data/data_manager.h"
#include "data/level_data.h"
#include "data/offline_data.h"
#include "maps/map_load_manager.h"
#include "maps/map_manager.h"
#include "maps/map_stats.h"
#include "maps/popup_show_join_game.h"
#include "platform/text.h"
#include "progression/current_map.h"
#include "progression/production_gold.h"
#include "services/level_analytics.h"
#include "ui/all_magnet_control.h"
#include "ui/bar_scale_animation.h"
#include "ui/button_animation_base.h"
#include "ui/noti.h"
#include "ui/popup_animation_base.h"
#include "values/time_utils.h"

namespace {

// Read even at level 0: an unbought line still pays and caps at its base value.
float MerchandiseRate(UpgradeMerchandiseType type) {
  const int level = DataManager::Instance().LocalData().GetUpgradeMerchandiseData(type).level;
  return MapManager::Instance().GetRateUpgradeMerchandiseStats(type, true, level);
}

OfflineData& Offline() {
  return DataManager::Instance().LocalData().OfflineData();
}

// Null when no map is bound; callers then skip the gold or treat the map as not offering.
LevelData* CurrentLevelData() {
  MapStats* map = current_map::Stats();
  return map ? map->levelData : nullptr;
}

}  // namespace

// A maxOfflineMinute of 7200 (seconds) at a rate of 1.5 gives 10,800,000 ms, which CapMinutes
// turns into 180.
double OfflineRevenueUI::CapMs() {
  return static_cast<double>(MerchandiseRate(UpgradeMerchandiseType::OFFLINE_REAWRD_TIME)) *
         MapManager::Instance().offlineRevenueStats.maxOfflineMinute * 1000.0;
}

float OfflineRevenueUI::CapMinutes() {
  return static_cast<float>(CapMs() / 60000.0);
}

Number OfflineRevenueUI::CalculatorGoldReward(float minutes) {
  Number total = ProductionGold(minutes);
  total.MultiplySelf(MerchandiseRate(UpgradeMerchandiseType::OFFLINE_REVENUE));
  return total;
}

OfflineRevenueUI::Offer OfflineRevenueUI::OfferFor(OfflineData& offline) {
  Offer offer;
  offer.minutes = offline.GetOfflineMin(CapMinutes());
  offer.gold = CalculatorGoldReward(offer.minutes);
  return offer;
}

OfflineRevenueUI::Offer OfflineRevenueUI::OfferAfterAbsence(double awayMs) {
  // A temporary record takes the absence, so the player's saved time is neither read nor changed.
  OfflineData away;
  away.AddAbsence(awayMs, CapMs());
  return OfferFor(away);
}

bool OfflineRevenueUI::OfferedOnThisMap() {
  const LevelData* level = CurrentLevelData();
  return current_map::Index() >= kFirstOfferedMap && level && !level->isBuildDone;
}

void OfflineRevenueUI::OnRegisterEvent() {
  RegisterEvent(EventNameType::INIT, &OfflineRevenueUI::OnInit);
}

void OfflineRevenueUI::OnInit() {
  if (offlineRewardPopup)
    offlineRewardPopup->OnShow.Add(Listener<>(this, &OfflineRevenueUI::StartNoti));
  // Joined now, so it runs after the machines' own INIT_DONE (they registered when spawned,
  // after this window): the amount needs to know which machines are open.
  RegisterEvent(EventNameType::INIT_DONE, &OfflineRevenueUI::OnInitDone);
}

// The amount has to be computed first: the queue entry below takes its eligibility from it.
void OfflineRevenueUI::OnInitDone() {
  UpdateOfflineReward();
  if (x2RewardBtn) x2RewardBtn->onButtonClick.AddListener([this] { DoubleReward(); });
  if (!offlineRewardPopup) return;
  // Collect hangs on the hide notification rather than on a button, so every way of closing pays.
  // It is attached even when there is no load driver, because a resume can show the window too.
  offlineRewardPopup->OnHide.Add(Listener<>(this, &OfflineRevenueUI::Collect));
  MapLoadManager* driver = MapLoadManager::Instance();
  if (!driver) return;
  auto entry = std::make_shared<PopupShowJoinGameCheck>();
  entry->indexRegister = kQueueIndex;
  entry->popupShow = offlineRewardPopup;
  // Evaluated once, here; onCallShow refreshes the figures later but does not change this answer.
  entry->isShow = IsEligible();
  // The map's upgrades are replayed at START_GAME, before the queue runs: the texts are
  // refreshed when shown, so the amount is what the map makes now.
  entry->onCallShow = [this] {
    UpdateOfflineReward();
    offlineRewardPopup->Show();
  };
  driver->RegisterPopupJoinGame(std::move(entry));
}

void OfflineRevenueUI::UpdateOfflineReward() {
  const double capMs = CapMs();
  MAX_OFFLINE_MINUTE = static_cast<float>(capMs);
  OfflineData& offline = Offline();
  // The new absence must be added to the saved time before OfferFor reads it, or the offer would
  // miss it.
  offline.UpdateMinOffline(capMs);
  Offer offer = OfferFor(offline);
  minutes_ = offer.minutes;
  goldReward = std::move(offer.gold);
  const double capMinutes = capMs / 1000.0 / 60.0;
  // 90 minutes counted under a cap of 120 fill the bar to 0.75. A zero cap shows a full bar
  // instead of dividing by zero.
  if (timeBar) timeBar->ForceFill(capMinutes > 0 ? static_cast<float>(minutes_ / capMinutes) : 1.f);
  if (currentTimeTxt) {
    currentTimeTxt->SetText(
        TimeUtils::ConvertMilliseacondsToHourAndMintue(minutes_ * 60.0 * 1000.0));
  }
  if (maxTimeTxt) maxTimeTxt->SetText(TimeUtils::ConvertMilliseacondsToHourAndMintue(capMs));
  if (goldRewardTxt) goldRewardTxt->SetText("<sprite=0>" + goldReward.DisplayNumber());
}

bool OfflineRevenueUI::IsEligible() const {
  return goldReward.Compare(0) > 0 && minutes_ > kMinOfferMinutes && OfferedOnThisMap();
}

void OfflineRevenueUI::DoubleReward() {
  if (collecting_) return;
  // The callback can outlive this component, so it carries a weak reference and tests it before
  // touching any member.
  std::weak_ptr<bool> alive = alive_;
  RewardedAds::Current().ShowRewardAds(AdsLocation::offline_x2, [this, alive](AdsResult result) {
    // The scene may have gone while the video played.
    if (alive.expired()) return;
    // Closed some other way while the video played: that close has collected already.
    if (collecting_ || !offlineRewardPopup || !offlineRewardPopup->IsShow()) return;
    // The doubling must come before Hide, since hiding starts Collect and that takes the amount as
    // it stands.
    doubled_ = result == AdsResult::success;
    if (doubled_) goldReward.MultiplySelf(2);
    offlineRewardPopup->Hide();
  });
}

void OfflineRevenueUI::Collect() {
  if (noti) noti->StopNoti();
  // With nothing left to pay, a hide ends here without logging or flying coins.
  if (collecting_ || goldReward.Compare(0) <= 0) return;
  collecting_ = true;
  if (LevelData* level = CurrentLevelData()) {
    LevelAnalytics::Current().LogOfflineReward(*level, doubled_);
  }
  // The payment carries its own copy of the amount, so it does not depend on goldReward while the
  // coins fly.
  Number amount = goldReward;
  auto pay = [this, amount] { Pay(amount); };
  if (AllMagnetControl* fly = AllMagnetControl::Instance()) {
    fly->StartMagnetControlNoAnimtion(MagnetType::COIN, "", FlyStart(), pay);
  } else {
    // With no coin flight available the amount is paid at once.
    pay();
  }
}

void OfflineRevenueUI::Pay(Number amount) {
  // The level is looked up again because the coins land later than Collect ran.
  if (LevelData* level = CurrentLevelData()) level->AddGold(amount);
  // Time, amount and flags are cleared together with the payment, so the same absence cannot be
  // offered twice and the next offer starts undoubled.
  Offline().ResetOfflineTime();
  goldReward = Number();
  minutes_ = 0;
  doubled_ = false;
  collecting_ = false;
}

void OfflineRevenueUI::StartNoti() {
  if (noti) noti->PlayNoti();
}

platform::Transform* OfflineRevenueUI::FlyStart() const {
  return goldRewardTxt ? goldRewardTxt->transform() : nullptr;
}

// The flag makes resumes count only after it has been armed: the launch resume arms it, a pause
// keeps it armed, and the resume after that recounts and disarms it.
void OfflineRevenueUI::OnApplicationPause(bool paused) {
  if (paused) {
    isGamePasue = true;
    return;
  }
  // The resume reported right after launch only arms the flag: the launch has been counted.
  if (!isGamePasue) {
    isGamePasue = true;
    return;
  }
  isGamePasue = false;
  // A payment in flight will clear the counted time when it lands, so no new offer is made on top
  // of it.
  if (collecting_) return;
  UpdateOfflineReward();
  if (IsEligible() && offlineRewardPopup && !offlineRewardPopup->IsShow())
    offlineRewardPopup->Show();
}
