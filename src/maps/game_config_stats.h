#pragma once
// The game-wide records the map catalogue carries for other features: walking speeds, star
// thresholds, daily, random and offline rewards, merchandise upgrade lines and helper buffs.
// Plain data read from map_manager.json; the features that use them own the behaviour.

#include <string>
#include <vector>

// The booster, merchandise and helper kinds are the saved records' own.
#include "data/buff_global_data.h"
#include "data/custom_part_time_data.h"
#include "data/upgrade_merchandise_data.h"
#include "platform/math.h"

// Guests' or staff's walking speed.
struct CustomerStats {
  float speed = 1.f;  // world units per second
};

// Entry s: the product level at which a line with s stars gains its next star.
struct ProductLevel {
  int maxExp = 1;
  int MaxExp() const { return maxExp; }
};

struct RandomRewardStats {
  float delayMoveToInSceen = 0.f;   // seconds before the visitor flies in
  float delayMoveToOutSceen = 0.f;  // seconds the visitor waits before leaving
  float diamondReward = 0.f;        // base gem amount
};

struct OfflineRevenueStats {
  // Base cap of counted away time. Named minutes, but every reader treats it as seconds.
  float maxOfflineMinute = 0.f;
};

struct DayRewardStats {
  int diamondReward = 0;
  // Only the seventh day (the custom day) has buffs.
  std::vector<Buff> buffs;
};

struct DailyRewardStats {
  static constexpr int kDays = 7;
  std::vector<DayRewardStats> dayRewardStats;  // exactly kDays, in day order
};

// Base value and step per level of a merchandise line.
struct MerchandiseValueStats {
  float baseValue = 0.f;
  float pushPerLevel = 0.f;
};

struct UpgradeMerchandiseStats {
  UpgradeMerchandiseType upgradeMerchandiseType = UpgradeMerchandiseType::CHANCE_TIPS;
  std::string icon;  // sprite
  platform::Color colorIconLock = platform::Color::white();
  std::string info;  // localised string key
  std::string rate;  // unit suffix shown after values, e.g. "%"
  float maxLevel = 1.f;
  float unlockDiamondCost = 0.f;
  MerchandiseValueStats merchandiseStats;         // effect by level
  MerchandiseValueStats diamondUpgradeCostStats;  // gem price after the first level
};

inline constexpr int kCustomBuffTypeCount = 4;  // NONE has no entry

struct CustomBuffStats {
  CustomBuffType customBuffType = CustomBuffType::PRODUCTION_SPEED;
  std::string skeletonDataAsset;  // the helper's look
  std::string title;              // shown in the invite list
  std::string description;        // localised string key
  float value = 1.f;              // the factor
};
