// The helper record's rules: inviting puts a helper on duty for a shift, letting it go starts
// the cooldown, every second of play counts both down to 0, and the derived states follow.

#include <gtest/gtest.h>

#include "data/part_time_hire.h"

namespace {

struct States {
  bool invite, wait, cooldown;
};

void ExpectStates(const CustomPartTimeData& d, States s) {
  EXPECT_EQ(d.IsInvite(), s.invite);
  EXPECT_EQ(d.IsWait(), s.wait);
  EXPECT_EQ(d.IsCooldown(), s.cooldown);
}

TEST(PartTimeHireTest, AHelperIsOnDutyThenWaitsThenGoesIntoTheCooldown) {
  CustomPartTimeData d;
  ExpectStates(d, {false, false, false});

  InviteCustomePartime(d, CustomBuffType::REVENUE_INCREASE);
  EXPECT_EQ(d.endTime, kPartTimeDutySeconds);
  EXPECT_EQ(d.customBuffType, CustomBuffType::REVENUE_INCREASE);
  ExpectStates(d, {true, false, false});

  for (int i = 0; i < kPartTimeDutySeconds; ++i) UpdatePartTime(d);
  EXPECT_EQ(d.endTime, 0);
  ExpectStates(d, {false, true, false});
  UpdatePartTime(d);
  EXPECT_EQ(d.endTime, 0) << "never below 0";
  EXPECT_EQ(d.cooldown, 0);

  // Kept on: the same specialty for another shift.
  InviteCustomePartime(d, d.customBuffType);
  EXPECT_EQ(d.endTime, kPartTimeDutySeconds);
  EXPECT_EQ(d.customBuffType, CustomBuffType::REVENUE_INCREASE);

  for (int i = 0; i < kPartTimeDutySeconds; ++i) UpdatePartTime(d);
  GiveUpCustom(d);
  EXPECT_EQ(d.cooldown, kPartTimeCooldownSeconds);
  EXPECT_EQ(d.customBuffType, CustomBuffType::NONE);
  ExpectStates(d, {false, false, true});

  for (int i = 0; i < kPartTimeCooldownSeconds - 1; ++i) UpdatePartTime(d);
  EXPECT_TRUE(d.IsCooldown());
  UpdatePartTime(d);
  ExpectStates(d, {false, false, false});
}

TEST(PartTimeHireTest, EachCountFallsOnItsOwn) {
  struct Case {
    void (*count)(CustomPartTimeData&);
    int endTime, cooldown;  // after one call from {2, 2}
  };
  for (const Case c : {Case{&HandlerInviteTime, 1, 2}, Case{&HandlerCooldown, 2, 1},
                       Case{&UpdatePartTime, 1, 1}}) {
    CustomPartTimeData d{2, 2, CustomBuffType::ALL};
    c.count(d);
    EXPECT_EQ(d.endTime, c.endTime);
    EXPECT_EQ(d.cooldown, c.cooldown);
  }
}

}  // namespace
