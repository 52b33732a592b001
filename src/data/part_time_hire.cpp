/*
 * Keeps a helper record as two separate countdowns, which UpdatePartTime steps once per call.
 */
#include "data/part_time_hire.h"

void InviteCustomePartime(CustomPartTimeData& data, CustomBuffType type) {
  data.customBuffType = type;
  // Assigned, not added: inviting again restarts the shift at 300 seconds.
  data.endTime = kPartTimeDutySeconds;
}

void GiveUpCustom(CustomPartTimeData& data) {
  data.cooldown = kPartTimeCooldownSeconds;
  data.customBuffType = CustomBuffType::NONE;
}

void UpdatePartTime(CustomPartTimeData& data) {
  HandlerInviteTime(data);
  HandlerCooldown(data);
}

void HandlerInviteTime(CustomPartTimeData& data) {
  if (data.endTime > 0) --data.endTime;
}

void HandlerCooldown(CustomPartTimeData& data) {
  if (data.cooldown > 0) --data.cooldown;
}
