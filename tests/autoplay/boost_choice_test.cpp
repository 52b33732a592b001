// The autoplayer's choice of Boosts items: the free x2 whenever no revenue booster runs, gem
// items only when no perk wants the gems, the strongest booster they pay first.

#include "autoplay/boost_choice.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "data/local_data_custom.h"
#include "values/time_utils.h"

namespace {

// Each row gets a fresh save, so no claim, gem count or buff leaks into the next. Rows with the
// free x2 already taken reach the gem rules. There 49 gems fall one short of the x5 at 50 and buy
// the x2 at 20, while 9 gems would pay the gold pile at 5 and still buy nothing.
TEST(BoostChoiceTest, TakesTheFreeX2AndSpendsOnlyIdleGems) {
  const std::vector<ItemStats> items = {
      {BuyType::SPEED, "speed", 10, 10},
      {BuyType::X2_REVENUE, "x2", 20, 10},
      {BuyType::X5_REVENUE, "x5", 50, 10},
      {BuyType::GOLD_REVENUE, "gold", 5, 30},
  };
  // One bit for each booster, so that a row can run several at once: SPEED | X5 is 5, and the loop
  // tests each bit on its own.
  enum Running { NONE = 0, SPEED = 1, X2 = 2, X5 = 4 };
  struct Case {
    const char* what;
    bool freeX2Taken;
    float gems;
    bool gemsSpokenFor;
    int running;
    std::optional<BuyType> wanted;
  };
  const Case cases[] = {
      {"the free x2 even with no gems and perks to buy", false, 0, true, NONE, BuyType::X2_REVENUE},
      {"the free x2 waits while x5 runs", false, 100, true, X5, std::nullopt},
      {"gems a perk wants stay put", true, 100, true, NONE, std::nullopt},
      {"idle gems go to x5 first", true, 100, false, NONE, BuyType::X5_REVENUE},
      {"x2 when x5 is out of reach", true, 49, false, NONE, BuyType::X2_REVENUE},
      {"no revenue booster over a running one; speed instead", true, 100, false, X2,
       BuyType::SPEED},
      {"nothing while every booster runs: the gold pile is not worth gems", true, 100, false,
       SPEED | X5, std::nullopt},
      {"nothing the gems do not pay", true, 9, false, NONE, std::nullopt},
  };
  // An hour ahead in milliseconds. A buff counts as running while its buffTime lies in the future,
  // so the margin keeps it running however slowly the rows execute.
  const double later = TimeUtils::GetTotalMilliseaconds() + 3'600'000.0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LocalDataCustom local;
    local.tutorialFreeData.isItemX2RevenueFreeClaim = c.freeX2Taken;
    local.diamond = c.gems;
    if (c.running & SPEED) local.buffGlobalData.GetBuff(BuffType::STAFF_SPEED).buffTime = later;
    if (c.running & X2) local.buffGlobalData.GetBuff(BuffType::GOLD_BOOSTER_X2).buffTime = later;
    if (c.running & X5) local.buffGlobalData.GetBuff(BuffType::GOLD_BOOSTER_X5).buffTime = later;
    EXPECT_EQ(BoostWorthTaking(items, local, c.gemsSpokenFor), c.wanted);
  }
}

}  // namespace
