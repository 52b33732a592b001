#pragma once
// What the built-in player does about the invited helper. A helper is an extra pair of hands,
// so one is always worth having: with a video ready it takes the all-rounder and keeps a
// sleeping helper on for another shift; without one it takes the single specialty that adds
// the most (a cooking factor counts by the time it saves) and lets a sleeping helper go, so the
// cooldown starts. It does nothing while a helper works or the cooldown runs.

#include <vector>

#include "data/custom_part_time_data.h"
#include "maps/game_config_stats.h"

enum class HelperWindow { None, InviteList, Ask };

struct HelperMove {
  enum class Step { None, OpenWindow, CloseWindow, Invite, KeepOn, LetGo };
  Step step = Step::None;
  CustomBuffType type = CustomBuffType::NONE;  // for Invite
  bool operator==(const HelperMove&) const = default;
};

HelperMove HelperWorthInviting(const CustomPartTimeData& record,
                               const std::vector<CustomBuffStats>& offered, bool videoReady,
                               HelperWindow shown);
