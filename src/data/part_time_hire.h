#pragma once
// The rules of the helper record: inviting puts a helper of one specialty on duty for a shift,
// letting it go starts the cooldown before the next invitation, and every second of play
// counts both down. All times are seconds of play.

#include "data/custom_part_time_data.h"

inline constexpr int kPartTimeDutySeconds = 300;
inline constexpr int kPartTimeCooldownSeconds = 600;

// A helper of that specialty on duty for a shift (also keeps a waiting one on).
void InviteCustomePartime(CustomPartTimeData& data, CustomBuffType type);
// Lets the helper go; a new one can be invited once the cooldown is over.
void GiveUpCustom(CustomPartTimeData& data);
// One second of play: both counts fall by one, never below 0.
void UpdatePartTime(CustomPartTimeData& data);
void HandlerInviteTime(CustomPartTimeData& data);
void HandlerCooldown(CustomPartTimeData& data);
