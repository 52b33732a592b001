/*
 * Shows the helper on duty and counts the remaining time down once a second. Show fills in the
 * look and texts, opens the window and starts a repeating routine; Hide stops that routine before
 * closing.
 */
#include "progression/invite_helper_infor_ui.h"

#include "common/delay_call_master.h"
#include "data/custom_part_time_data.h"
#include "floor/custom_staff_part_time.h"
#include "maps/map_manager.h"
#include "progression/invite_helper_look.h"
#include "ui/localize_event.h"
#include "values/time_utils.h"

void InviteHelperInforUI::Show() {
  const CustomPartTimeData& record = PartTimeRecord();
  if (!record.IsInvite() || record.IsCooldown()) return;
  const CustomBuffStats* stats = nullptr;
  if (MapManager::Instance().TryGetCustomBuffStats(record.customBuffType, stats) && stats) {
    invite_helper::ShowLook(skeletonGraphic, *stats);
    invite_helper::ShowTexts(nullptr, descriptionLocalizeEvent, *stats);
    // Only stores the variable; the Refresh in Tick below puts it on screen together with the
    // time.
    if (helperNameTxt) helperNameTxt->Add("name", platform::LocalizedString{"UI", stats->title});
  }
  Tick();
  PopupSmoothShow::Show();
  // Ends a routine left from an earlier Show, so two never run at once.
  StopTimer();
  timerRunning_ = true;
  timer_ = StartRoutine(KVR::Common::DelayCallMaster::RepeatCall(1.f, [this] { Tick(); }));
}

void InviteHelperInforUI::Hide() {
  StopTimer();
  PopupSmoothShow::Hide();
}

void InviteHelperInforUI::StopTimer() {
  if (!timerRunning_) return;
  timerRunning_ = false;
  StopRoutine(timer_);
}

void InviteHelperInforUI::Tick() {
  if (!helperNameTxt) return;
  // endTime counts as seconds left here: 90 becomes 90000 milliseconds for the formatter.
  const double left = 1000.0 * PartTimeRecord().endTime;
  helperNameTxt->Add("time", TimeUtils::ConvertMilliseacondsToMinuteAndSeconds(left));
  helperNameTxt->Refresh();
}
