/*
 * Asks whether a helper whose shift has ended should stay, and applies the answer to the shared
 * part-time record. INIT binds the buttons; a click on the sleeping helper or a raise of the open
 * channel leads to Show, which fills in the look and texts before the window opens. Both answers
 * change the record first, then raise the staff event, then close the window.
 */
#include "progression/invite_helper_ask_ui.h"

#include "core/rewarded_ads.h"
#include "data/custom_part_time_data.h"
#include "data/part_time_hire.h"
#include "floor/custom_staff_part_time.h"
#include "maps/map_manager.h"
#include "platform/engine.h"
#include "progression/invite_helper_look.h"
#include "progression/invite_helper_ui.h"
#include "ui/button_animation_base.h"

void InviteHelperAskUI::OnRegisterEvent() {
  PopupSmoothShow::OnRegisterEvent();
  RegisterEvent(EventNameType::INIT, &InviteHelperAskUI::BindButtons);
}

void InviteHelperAskUI::BindButtons() {
  // The sleeping helper's own button asks too.
  for (CustomStaffPartTime* helper :
       platform::Engine::Instance().activeScene().FindObjectsOfType<CustomStaffPartTime>(true)) {
    // Searched with true, the flag for inactive objects, so a helper that is switched off at INIT
    // gets its listener too.
    if (helper->showAskBtn) helper->showAskBtn->onButtonClick.AddListener([this] { Show(); });
  }
  if (bound_) return;
  bound_ = true;
  if (askBtn) askBtn->onButtonClick.AddListener([this] { Ask(); });
  if (giveUpBtn) giveUpBtn->onButtonClick.AddListener([this] { GiveUp(); });
}

void InviteHelperAskUI::Show() {
  const CustomPartTimeData& record = PartTimeRecord();
  // Only a waiting record passes, so a raise in another state leaves this window closed.
  if (record.IsInvite() || !record.IsWait() || record.IsCooldown()) return;
  const CustomBuffStats* stats = nullptr;
  if (MapManager::Instance().TryGetCustomBuffStats(record.customBuffType, stats) && stats) {
    invite_helper::ShowLook(skeletonGraphic, *stats);
    invite_helper::ShowTexts(helperNameTxt, descriptionLocalizeEvent, *stats);
  }
  PopupSmoothShow::Show();
}

void InviteHelperAskUI::Ask() {
  RewardedAds::Current().ShowRewardAds(AdsLocation::ask_invite, [this](AdsResult result) {
    CustomPartTimeData& record = PartTimeRecord();
    // The answer may come after the helper was let go some other way.
    if (result != AdsResult::success || !record.IsWait()) return;
    // Hires the specialty the record already holds, so the same helper starts another shift.
    InviteCustomePartime(record, record.customBuffType);
    InviteHelperUI::RaiseInviteStaff();
    Hide();
  });
}

void InviteHelperAskUI::GiveUp() {
  GiveUpCustom(PartTimeRecord());
  InviteHelperUI::RaiseInviteStaff();
  Hide();
}
