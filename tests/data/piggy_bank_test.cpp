// The piggy bank's counter: filling to the cap without part-filling, and the animation stages.

#include <gtest/gtest.h>

#include "data/piggy_bank_data.h"

namespace {

TEST(PiggyBankTest, FillsTenAtATimeUpToTheCapAndNeverPartFillsTheLastGap) {
  struct Case {
    int start, add;
    bool added;
    int after;
  };
  // 990 + 10 lands exactly on the cap of 1000 and is taken. 995 + 10 would be 1005, so the whole
  // reward is refused and 995 stays. Adding 0 counts as added, while a negative amount is refused.
  const Case cases[] = {{0, 10, true, 10},       {990, 10, true, 1000}, {995, 10, false, 995},
                        {1000, 10, false, 1000}, {400, 0, true, 400},   {10, -10, false, 10}};
  for (const Case& c : cases) {
    PiggyBankData bank{c.start, true};
    EXPECT_EQ(bank.AddReward(c.add), c.added) << c.start << " + " << c.add;
    EXPECT_EQ(bank.DiamondReward(), c.after) << c.start << " + " << c.add;
  }
  PiggyBankData bank{990, true};
  ASSERT_TRUE(bank.AddReward(10));
  EXPECT_TRUE(bank.IsFull());
  EXPECT_FALSE(bank.AddReward(10));
  // Clears the amount but leaves isUpdateData set.
  bank.ResetPiggyBank();
  EXPECT_EQ(bank.DiamondReward(), 0);
  EXPECT_TRUE(bank.isUpdateData) << "emptying is not a reason to recount";
}

TEST(PiggyBankTest, StagesFollowTheAmount) {
  struct Case {
    int amount, piggyIdle, getCoin, diamondIdle;
  };
  // The stage changes at exactly 400 and 1000, hence the 399 and 999 rows. Each animation has its
  // own run of three numbers, starting at 0, 3 and 6.
  const Case cases[] = {
      {0, 0, 3, 6}, {399, 0, 3, 6}, {400, 1, 4, 7}, {999, 1, 4, 7}, {1000, 2, 5, 8}};
  for (const Case& c : cases) {
    PiggyBankData bank{c.amount, true};
    EXPECT_EQ(bank.GetPiggyIdleStage(), c.piggyIdle) << c.amount;
    EXPECT_EQ(bank.GetPiggyGetCoinStage(), c.getCoin) << c.amount;
    EXPECT_EQ(bank.GetDiamondIdleStage(), c.diamondIdle) << c.amount;
  }
}

}  // namespace
