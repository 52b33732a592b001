#pragma once
// The invited part-time helper and its timers; the hire rules belong to the invite feature.

#include "data/save_json.h"

enum class CustomBuffType : int {
  NONE = -1,
  PRODUCTION_SPEED = 0,
  REVENUE_INCREASE = 1,
  MOVEMENT_SPEED = 2,
  ALL = 3,
};

struct CustomPartTimeData {
  int endTime = 0;   // seconds of duty left
  int cooldown = 0;  // seconds before a new invitation is possible
  CustomBuffType customBuffType = CustomBuffType::NONE;  // NONE: no helper

  bool IsInvite() const { return endTime > 0; }  // on duty
  // Duty is over and the helper waits for the player's answer.
  bool IsWait() const { return endTime <= 0 && customBuffType != CustomBuffType::NONE; }
  bool IsCooldown() const { return cooldown > 0; }

  bool operator==(const CustomPartTimeData&) const = default;
};

void to_json(SaveJsonValue& j, const CustomPartTimeData& v);
void from_json(const SaveJsonValue& j, CustomPartTimeData& v);
