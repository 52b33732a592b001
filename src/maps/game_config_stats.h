#pragma once
// The game-wide records the map catalogue carries for other features: walking speeds, star
// thresholds, daily, random and offline rewards, merchandise upgrade lines and helper buffs.
// Plain data read from map_manager.json; the features that use them own the behaviour.

#include <string>
#include <vector>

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

enum class BuffType : int { STAFF_SPEED = 0, GOLD_BOOSTER_X5 = 1, GOLD_BOOSTER_X2 = 2 };
inline constexpr int kBuffTypeCount = 3;

struct Buff {
  BuffType type = BuffType::STAFF_SPEED;
  float rate = 1.f;
  int time = 0;  // minutes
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

enum class UpgradeMerchandiseType : int {
  CHANCE_TIPS = 0,
  CHANCE_GEM_AD_REWARD = 1,
  AD_BOOSTER_EFFECT = 2,
  OFFLINE_REVENUE = 3,
  TIPS_INCREASES = 4,
  OFFLINE_REAWRD_TIME = 5,
  AD_BOOSTER_DURATION = 6,
  CUSTOMER_MOVE_SPEED_INCREASES = 7,
  AD_REWARD_REVENUE_INCREASES = 8,
};
inline constexpr int kUpgradeMerchandiseTypeCount = 9;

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

enum class CustomBuffType : int {
  NONE = -1,
  PRODUCTION_SPEED = 0,
  REVENUE_INCREASE = 1,
  MOVEMENT_SPEED = 2,
  ALL = 3,
};
inline constexpr int kCustomBuffTypeCount = 4;  // NONE has no entry

struct CustomBuffStats {
  CustomBuffType customBuffType = CustomBuffType::PRODUCTION_SPEED;
  std::string skeletonDataAsset;  // the helper's look
  std::string title;              // shown in the invite list
  std::string description;        // localised string key
  float value = 1.f;              // the factor
};
