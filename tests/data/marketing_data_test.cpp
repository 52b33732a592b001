// A map's campaign runs five minutes, then a ten-minute wait; stop skips to the wait, the reset
// ad clears everything. Both run on the wall clock, so they go on while the game is closed.

#include <gtest/gtest.h>

#include <chrono>

#include "data/save_store_fixture.h"
#include "values/time_utils.h"

namespace {

using save_testing::SaveStoreTest;
using std::chrono::seconds;

constexpr int kFries = 3;

class MarketingDataTest : public SaveStoreTest {
 protected:
  // Looked up on every call, because a relaunch reloads the data and a kept reference would belong
  // to the store before it.
  MarketingData& Campaign() { return Data().GetLevelData(0).marketingData; }
  // The clock moves only after the restart, so the data is loaded first and the time away shows up
  // in the checks that follow.
  void Relaunch(seconds closedFor) {
    DataManager::Instance().SaveLocalData();
    Restart();
    clock_->Advance(closedFor);
  }
};

TEST_F(MarketingDataTest, ACampaignRunsFiveMinutesThenWaitsTenAcrossRelaunches) {
  DataManager::Preload();
  const double start = TimeUtils::GetTotalMilliseaconds();
  Campaign().Marketing(kFries);
  EXPECT_TRUE(Campaign().IsMarketing());
  EXPECT_FALSE(Campaign().IsDelay());
  EXPECT_EQ(Campaign().GetMarketingTime(), "5M 00S");
  EXPECT_FALSE(Campaign().CheckMarketingTime()) << "a running campaign is left alone";

  // 290 of the 300 seconds are used, which leaves the 10 shown below.
  Relaunch(seconds(4 * 60 + 50));
  EXPECT_EQ(Campaign().productType, kFries);
  EXPECT_TRUE(Campaign().IsMarketing());
  EXPECT_EQ(Campaign().GetMarketingTime(), "0M 10S");

  // Closed past the campaign's end: the next check turns it into the wait from that moment.
  Relaunch(seconds(40));
  // Now 330 seconds after the start: the campaign is over by the clock alone, but its product
  // stays until CheckMarketingTime runs.
  EXPECT_FALSE(Campaign().IsMarketing());
  EXPECT_EQ(Campaign().productType, kFries) << "cleared only by the check";
  EXPECT_TRUE(Campaign().CheckMarketingTime());
  EXPECT_EQ(Campaign().productType, -1);
  EXPECT_EQ(Campaign().marketingTime, 0);
  // The wait's end in milliseconds, counted from the check at 330 s and not from the campaign's
  // end at 300 s.
  EXPECT_EQ(Campaign().delayTime, start + 330000 + 600000);
  EXPECT_TRUE(Campaign().IsDelay());
  EXPECT_FALSE(Campaign().CheckMarketingTime()) << "the wait is started once";

  Relaunch(seconds(9 * 60 + 59));
  // One second of the 600 is left; at exactly 600 the wait is over.
  EXPECT_TRUE(Campaign().IsDelay());
  Relaunch(seconds(1));
  EXPECT_FALSE(Campaign().IsDelay());
  EXPECT_FALSE(Campaign().CheckMarketingTime()) << "idle: nothing to end";
  EXPECT_EQ(Campaign().productType, -1);
  EXPECT_FALSE(Campaign().IsMarketing());
}

TEST_F(MarketingDataTest, StopAndResetMoveTheCampaignAtOnce) {
  DataManager::Preload();
  struct Case {
    const char* what;
    // A member pointer lets both actions go through the same steps.
    void (MarketingData::*action)();
    bool waits;
  };
  const Case cases[] = {
      {"stopped after a minute: the wait starts now", &MarketingData::StopMarketing, true},
      {"the reset ad: idle at once", &MarketingData::ResetMarketing, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Both cases use the same map, so the wait left by the first must be cleared.
    Campaign().ResetMarketing();
    Campaign().Marketing(kFries);
    clock_->Advance(seconds(60));
    const double now = TimeUtils::GetTotalMilliseaconds();
    (Campaign().*c.action)();
    EXPECT_EQ(Campaign().productType, -1);
    EXPECT_FALSE(Campaign().IsMarketing());
    EXPECT_EQ(Campaign().IsDelay(), c.waits);
    // Stopping counts the ten minutes from the stop itself, not from the planned end four minutes
    // later.
    EXPECT_EQ(Campaign().delayTime, c.waits ? now + 600000 : 0);
    Relaunch(seconds(0));
    EXPECT_EQ(Campaign().IsDelay(), c.waits) << "kept across a relaunch";
  }
}

TEST_F(MarketingDataTest, TheResetAdDuringTheWaitAllowsANewCampaignAtOnce) {
  DataManager::Preload();
  Campaign().Marketing(kFries);
  Campaign().StopMarketing();
  Campaign().ResetMarketing();
  // A different product from the first, so the check below cannot pass on leftover data.
  Campaign().Marketing(kFries + 1);
  EXPECT_TRUE(Campaign().IsMarketing());
  EXPECT_EQ(Campaign().productType, kFries + 1);
  EXPECT_FALSE(Campaign().IsDelay());
}

}  // namespace
