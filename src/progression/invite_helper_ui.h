#pragma once
// The invitation list of part-time helpers: one row per specialty offered. It opens only while
// no helper is on duty, none waits for an answer and no cooldown runs. A single-specialty
// helper comes at once; the all-rounder comes for a watched video. At load it tells the floor's
// part-timer the saved state (GAME_INVITE_STAFF), so a helper on duty or asleep is seen again.

#include <vector>

#include "ui/popup_smooth_show.h"

class InviteHelperElement;
struct CustomBuffStats;
struct CustomPartTimeData;

class InviteHelperUI : public PopupSmoothShow {
 public:
  std::vector<InviteHelperElement*> inviteHelperElements;

  void Show() override;
  // The row's invite button.
  void Invite(const CustomBuffStats& stats);

  void OnRegisterEvent() override;

  // Marks the save changed and tells the part-timers the helper record changed.
  static void RaiseInviteStaff();

 private:
  void SetupElements();
  void InitDone() { RaiseInviteStaff(); }
  void Hire(const CustomBuffStats& stats);
};
