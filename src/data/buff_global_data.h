#pragma once
// The three global boosters (x5 revenue, x2 revenue, staff speed). Each has a rate and an
// absolute end time on the game clock, so it keeps running while the game is closed and simply
// tests false once its time has passed; nothing happens at expiry.

#include <string>
#include <vector>

#include "data/save_json.h"

enum class BuffType : int { STAFF_SPEED = 0, GOLD_BOOSTER_X5 = 1, GOLD_BOOSTER_X2 = 2 };
inline constexpr int kBuffTypeCount = 3;

// A booster grant in configuration (the seventh daily reward, for instance).
struct Buff {
  BuffType type = BuffType::STAFF_SPEED;
  float rate = 1;
  int time = 0;  // minutes

  BuffType Type() const { return type; }
  float Rate() const { return rate; }
  int Time() const { return time; }

  bool operator==(const Buff&) const = default;
};

struct BuffData {
  BuffType buffType = BuffType::STAFF_SPEED;
  float buffRate = 1;   // multiplier while running
  double buffTime = 0;  // end time, ms on the game clock; 0 on a new record

  // Strictly before the end time.
  bool HasBuff() const;
  // Time left as "4M 05S" (or "1H 02M"); "00M 00S" once it has run out.
  std::string GetBuffCooldownString() const;

  bool operator==(const BuffData&) const = default;
};

struct BuffGlobalData {
  std::vector<BuffData> buffDatas;  // index = BuffType

  BuffGlobalData() { InitData(); }
  // Appends {type, rate 1, time 0} for every type the list's length does not cover yet.
  void InitData();
  BuffData& GetBuff(BuffType buffType) { return buffDatas[static_cast<size_t>(buffType)]; }
  // Starts or extends a booster: the rate is replaced, the time stacks onto a running one.
  void Buff(BuffType buffType, float rate, int time);

  bool operator==(const BuffGlobalData&) const = default;
};

void to_json(SaveJsonValue& j, const BuffData& v);
void from_json(const SaveJsonValue& j, BuffData& v);
void to_json(SaveJsonValue& j, const BuffGlobalData& v);
void from_json(const SaveJsonValue& j, BuffGlobalData& v);
