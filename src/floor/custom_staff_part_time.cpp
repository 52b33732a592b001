/*
 * Drives the helper from the saved hire record instead of a state of its own: endTime above 0
 * means hired, and a bonus type with no time left means asleep. An invite event changes the look,
 * waits a few frames and then offers the helper to its zone. Update events advance the record,
 * move the time bar and put an idle helper to sleep when time runs out. The bonus enters through
 * overrides for waiting, walking and revenue, each asking GetBuffRate.
 */
#include "floor/custom_staff_part_time.h"

#include <algorithm>

#include "data/custom_part_time_data.h"
#include "data/data_manager.h"
#include "data/part_time_hire.h"
#include "floor/zone_base.h"
#include "maps/map_manager.h"
#include "platform/game_object.h"
#include "platform/image.h"
#include "platform/routine.h"
#include "platform/tween.h"
#include "ui/button_animation_base.h"

// The time bar divides by the class constant while the record has its own, so the two must stay
// equal.
static_assert(CustomStaffPartTime::MAX_BUFF_TIME == kPartTimeDutySeconds);
static_assert(CustomStaffPartTime::MAX_DELAY_TIME == kPartTimeCooldownSeconds);

CustomPartTimeData& PartTimeRecord() {
  // Changes made to this fallback are shared by all callers but never reach the save data.
  static CustomPartTimeData none;
  if (!DataManager::HasInstance()) return none;
  return DataManager::Instance().LocalData().CustomPartTimeData();
}

void CustomStaffPartTime::InitBase() {
  CustomStaffBase::InitBase();
  Init();
}

void CustomStaffPartTime::Init() {
  SetSkeletonAnimationStatus(false);
  RegisterEvent(EventNameType::GAME_INVITE_STAFF, &CustomStaffPartTime::CallBack_InviteStaff);
  RegisterEvent(EventNameType::MAP_LOAD_UPDATE, &CustomStaffPartTime::CallBack_UpdatePartTime);
}

float CustomStaffPartTime::GetBuffRate(CustomBuffType buffType) const {
  const CustomBuffStats* stats = nullptr;
  if (!MapManager::Instance().TryGetCustomBuffStats(buffType, stats) || !stats) return 1.f;
  const CustomPartTimeData& data = PartTimeRecord();
  if (data.endTime <= 0) return 1.f;
  // A hire with ALL passes for every type, yet the value comes from the requested type's stats. A
  // REVENUE_INCREASE hire asked for MOVEMENT_SPEED gets the neutral 1.
  if (data.customBuffType != CustomBuffType::ALL && data.customBuffType != buffType) return 1.f;
  return stats->value;
}

void CustomStaffPartTime::PlayWait(float cooldown, WaitComplete OnComplete) {
  // The rate scales the duration, so a faster cook needs a value below 1: 0.5 turns a wait of 4 s
  // into 2 s. The walking rate works the other way, with values above 1 being faster.
  RunWait(GetBuffRate(CustomBuffType::PRODUCTION_SPEED) * cooldown, std::move(OnComplete));
}

float CustomStaffPartTime::RevenueIncreaseRate() const {
  return GetBuffRate(CustomBuffType::REVENUE_INCREASE);
}

float CustomStaffPartTime::GetMovementSpeed() const {
  return BaseMovementSpeed() * GetBuffRate(CustomBuffType::MOVEMENT_SPEED);
}

// Being offered as free is also the point where an expired hire takes effect: a helper whose time
// ran out during a task falls asleep here instead of joining the zone's list. With no bonus type
// recorded, neither happens.
void CustomStaffPartTime::AddSelfToAvailable() {
  const CustomPartTimeData& data = PartTimeRecord();
  if (data.endTime > 0) {
    asleep_ = false;
    CustomStaffBase::AddSelfToAvailable();
  } else if (data.customBuffType != CustomBuffType::NONE) {
    ChangeToWaitStatus();
  }
}

void CustomStaffPartTime::ChangeToWaitStatus() {
  asleep_ = true;
  if (waitPopup) waitPopup->SetActive(true);
  SetShowAskBtnStatus(true);
  PlayAnimation(AnimationType::Idle_Sleep, true);
}

void CustomStaffPartTime::HideWaitPopup() {
  if (waitPopup) waitPopup->SetActive(false);
  SetShowAskBtnStatus(false);
}

void CustomStaffPartTime::HandlerTimeBar(const CustomPartTimeData& data) {
  // The bar stays visible for a sleeping helper, whose time is 0 but whose bonus type is still
  // set.
  SetTimeBarStatus(data.endTime > 0 || data.customBuffType != CustomBuffType::NONE);
  if (!timeBarFill) return;
  // With 150 of 300 seconds left the target is 0.5; the cast prevents an integer division, which
  // would give 0.
  const float target = static_cast<float>(data.endTime) / MAX_BUFF_TIME;
  platform::Tween::Float(timeBarFill->fillAmount, target, TIME_BAR_SECONDS,
                         [fill = timeBarFill](float f) { fill->fillAmount = f; })
      .SetLink(gameObject());
}

void CustomStaffPartTime::SetTimeBarStatus(bool isEnable) {
  if (timeBar) timeBar->SetActive(isEnable);
}

void CustomStaffPartTime::SetShowAskBtnStatus(bool isEnable) {
  if (showAskBtn) showAskBtn->gameObject()->SetActive(isEnable);
}

void CustomStaffPartTime::CallBack_UpdatePartTime() {
  CustomPartTimeData& data = PartTimeRecord();
  // The record must be advanced first, as the bar and the check below read the new values.
  UpdatePartTime(data);
  HandlerTimeBar(data);
  // A helper standing free when its time runs out takes no new task: it falls asleep at once.
  if (!data.IsInvite() && data.IsWait() && !asleep_ && myZone) {
    const auto& free = myZone->CustomAvailables();
    // A busy helper is not in this list and keeps its task; AddSelfToAvailable deals with it
    // afterwards.
    if (std::find(free.begin(), free.end(), this) != free.end()) {
      myZone->RemoveCustomAvailable(this);
      ChangeToWaitStatus();
    }
  }
}

void CustomStaffPartTime::CallBack_InviteStaff() {
  HideWaitPopup();
  const CustomPartTimeData& data = PartTimeRecord();
  // While the cooldown runs, or with no bonus chosen, the figure is hidden and no routine starts.
  if (data.cooldown > 0 || data.customBuffType == CustomBuffType::NONE) {
    SetSkeletonAnimationStatus(false);
    return;
  }
  SetupInviteStaff();
}

bool CustomStaffPartTime::TryGetSkeletonDataAssetForCustomeType(std::string& asset) const {
  const CustomBuffStats* stats = nullptr;
  if (!MapManager::Instance().TryGetCustomBuffStats(PartTimeRecord().customBuffType, stats) ||
      !stats || stats->skeletonDataAsset.empty()) {
    return false;
  }
  asset = stats->skeletonDataAsset;
  return true;
}

void CustomStaffPartTime::SetupInviteStaff() {
  std::string asset;
  // Without a configured look the current one is kept and the helper still appears.
  if (TryGetSkeletonDataAssetForCustomeType(asset)) SetSkeletonAnimationAsset(asset);
  StartRoutine(ShowAfterFrames());
}

platform::Routine CustomStaffPartTime::ShowAfterFrames() {
  for (int i = 0; i < 3; ++i) co_await platform::NextFrame();
  SetupSkeleton();
}

void CustomStaffPartTime::SetupSkeleton() {
  SetSkeletonAnimationStatus(true);
  PlayAnimation(AnimationType::Sad, true);
  // Comes last because it may put the helper to sleep, and the animation started above would
  // otherwise replace the sleeping one.
  AddSelfToAvailable();
}
