// The HUD's gold per minute: earnings of the last minute, never spending, starting over per map.

#include "hud/gold_rate.h"

#include <gtest/gtest.h>

namespace {

Number Gold(int value) {
  return Number().SetupData(value);
}

int Shown(const GoldRate& rate) {
  const auto perMinute = rate.PerMinute();
  return perMinute ? perMinute->IntValue() : -1;
}

TEST(GoldRateTest, CountsOnlyEarningsOfTheLastMinute) {
  GoldRate rate;
  rate.Observe(Gold(1000));  // the count the map opens with is not income
  rate.Advance(5);
  rate.Observe(Gold(1100));
  EXPECT_FALSE(rate.PerMinute().has_value()) << "too early for a figure";
  rate.Advance(15);
  rate.Observe(Gold(1400));
  // 400 earned in 20 s of play reads as 1200 a minute.
  EXPECT_EQ(Shown(rate), 1200);
  rate.Observe(Gold(200));  // spent on a level: not income, and no loss either
  rate.Advance(40);
  rate.Observe(Gold(260));
  EXPECT_EQ(Shown(rate), 460);
  // The first gain (at 5 s) leaves the window at 65 s, the second (at 20 s) at 80 s.
  rate.Advance(10);
  EXPECT_EQ(Shown(rate), 360);
  rate.Advance(10);
  EXPECT_EQ(Shown(rate), 60);
  rate.Advance(60);
  EXPECT_EQ(Shown(rate), 0);
}

TEST(GoldRateTest, ResetStartsOverWithoutCountingTheNewMapsGold) {
  GoldRate rate;
  rate.Observe(Gold(10));
  rate.Advance(30);
  rate.Observe(Gold(70));
  ASSERT_EQ(Shown(rate), 120);
  rate.Reset();
  rate.Observe(Gold(5000));  // the next map's count
  rate.Advance(GoldRate::kFirstFigureSeconds);
  EXPECT_EQ(Shown(rate), 0);
}

}  // namespace
