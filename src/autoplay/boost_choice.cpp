/*
 * Picks at most one booster from its arguments alone, keeping no state between calls: a free x2 is
 * tried first, then paid items, and both steps pass over a booster that still runs.
 */
#include "autoplay/boost_choice.h"

#include "data/local_data_custom.h"

namespace {

bool Running(const LocalDataCustom& local, BuffType buff) {
  const auto index = static_cast<size_t>(buff);
  // The size check must come first: a buff without an entry counts as not running instead of being
  // read out of bounds.
  return index < local.buffGlobalData.buffDatas.size() &&
         local.buffGlobalData.buffDatas[index].HasBuff();
}

bool BoosterRunning(const LocalDataCustom& local, BuyType type) {
  switch (type) {
    case BuyType::SPEED:
      return Running(local, BuffType::STAFF_SPEED);
    case BuyType::X2_REVENUE:
    case BuyType::X5_REVENUE:
      return Running(local, BuffType::GOLD_BOOSTER_X2) || Running(local, BuffType::GOLD_BOOSTER_X5);
    case BuyType::GOLD_REVENUE:
      break;
  }
  return false;
}

// The pointer leads into the caller's vector; null means the type is not listed.
const ItemStats* Find(const std::vector<ItemStats>& items, BuyType type) {
  for (const ItemStats& item : items) {
    if (item.type == type) return &item;
  }
  return nullptr;
}

}  // namespace

std::optional<BuyType> BoostWorthTaking(const std::vector<ItemStats>& items,
                                        const LocalDataCustom& local, bool gemsSpokenFor) {
  if (const ItemStats* x2 = Find(items, BuyType::X2_REVENUE);
      x2 && efficient_operation::IsFree(*x2, local) && !BoosterRunning(local, x2->type)) {
    return x2->type;
  }
  if (gemsSpokenFor) return std::nullopt;
  // The order is the preference: with 30 gems, x5 at 50 and x2 at 20, x2 is taken.
  for (BuyType type : {BuyType::X5_REVENUE, BuyType::X2_REVENUE, BuyType::SPEED}) {
    const ItemStats* item = Find(items, type);
    if (item && !BoosterRunning(local, type) &&
        static_cast<float>(item->buyCost) <= local.Diamond()) {
      return type;
    }
  }
  return std::nullopt;
}
