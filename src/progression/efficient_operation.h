#pragma once
// The rules of the efficiency items bought with gems: three boosters (staff speed, x2 and x5
// revenue) and a pile of gold worth some minutes of the map's production. The x2 item is free
// until the first item of any kind is taken. A price the gems cannot pay raises
// NOT_ENOUGH_GEMS and changes nothing.

#include <functional>
#include <optional>
#include <string>

#include "data/buff_global_data.h"
#include "values/number.h"

class LocalDataCustom;

enum class BuyType : int { SPEED = 0, X2_REVENUE = 1, X5_REVENUE = 2, GOLD_REVENUE = 3 };

struct ItemStats {
  BuyType type = BuyType::SPEED;
  std::string title;  // localised string key; variables "value" and, for gold, "value_get"
  int buyCost = 0;    // gems
  int value = 0;      // minutes: the booster's length, or of production for the gold pile

  BuyType Type() const { return type; }
  const std::string& Title() const { return title; }
  int BuyCost() const { return buyCost; }
  int Value() const { return value; }
};

namespace efficient_operation {

// The global booster an item grants: which one and its rate. None for the gold pile.
struct BoosterGrant {
  BuffType buff;
  float rate;
};
std::optional<BoosterGrant> BoosterOf(BuyType type);

// The item's name in analytics: speed, x2_revenue, x5_revenue or gold_revenue.
const char* BuyTypeName(BuyType type);

// Whether taking the item now needs no gems.
bool IsFree(const ItemStats& item, const LocalDataCustom& local);

// Gold the item's minutes of the current map's production are worth (zero with no open
// machine), before the boosters that apply when it is paid.
Number GoldPile(const ItemStats& item);

enum class Take { TAKEN, NOT_ENOUGH_GEMS };
// Takes the item: checks the gems, reports the take, runs `grant` (the item's effect), spends the
// price unless it was free (saving the player data) and ends the free x2 offer.
Take TakeItem(const ItemStats& item, LocalDataCustom& local, const std::function<void()>& grant);

}  // namespace efficient_operation
