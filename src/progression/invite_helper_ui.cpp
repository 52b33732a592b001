/*
 * Runs the invitation list, from the row's button to the hired helper. INIT sets up the rows, and
 * INIT_DONE raises the staff event once so that listeners take up the loaded record. A click goes
 * through Invite, with a video first for the all-rounder, and ends in Hire, which writes the
 * record before it raises the event and closes the list.
 */
#include "progression/invite_helper_ui.h"

#include "core/game_manager.h"
#include "core/rewarded_ads.h"
#include "data/custom_part_time_data.h"
#include "data/data_manager.h"
#include "data/part_time_hire.h"
#include "floor/custom_staff_part_time.h"
#include "maps/game_config_stats.h"
#include "progression/invite_helper_element.h"

void InviteHelperUI::OnRegisterEvent() {
  PopupSmoothShow::OnRegisterEvent();
  RegisterEvent(EventNameType::INIT, &InviteHelperUI::SetupElements);
  RegisterEvent(EventNameType::INIT_DONE, &InviteHelperUI::InitDone);
}

void InviteHelperUI::RaiseInviteStaff() {
  if (DataManager::HasInstance()) DataManager::Instance().SetIsDataChange(true);
  // The event is optional: without a channel the save is still marked as changed.
  if (auto* channel =
          GameManager::Instance().GetEvent<VoidEventChannel>(EventNameType::GAME_INVITE_STAFF)) {
    channel->RaiseEvent();
  }
}

void InviteHelperUI::SetupElements() {
  for (InviteHelperElement* element : inviteHelperElements) {
    if (element) element->Setup(this);
  }
}

void InviteHelperUI::Show() {
  const CustomPartTimeData& record = PartTimeRecord();
  if (record.IsInvite() || record.IsWait() || record.IsCooldown()) return;
  PopupSmoothShow::Show();
}

void InviteHelperUI::Invite(const CustomBuffStats& stats) {
  if (stats.customBuffType != CustomBuffType::ALL) {
    Hire(stats);
    return;
  }
  // The stats are captured by value because the result may arrive after the caller's reference has
  // gone. Any result other than success hires nobody and leaves the list open.
  RewardedAds::Current().ShowRewardAds(AdsLocation::invite_alien, [this, stats](AdsResult result) {
    if (result == AdsResult::success) Hire(stats);
  });
}

void InviteHelperUI::Hire(const CustomBuffStats& stats) {
  InviteCustomePartime(PartTimeRecord(), stats.customBuffType);
  RaiseInviteStaff();
  Hide();
}
