// The saved booster rules on an injected clock, and how gold gains apply them.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "data/save_store_fixture.h"
#include "values/time_utils.h"

namespace {

using std::chrono::milliseconds;
using std::chrono::minutes;
using std::chrono::seconds;

class BoosterTest : public save_testing::SaveStoreTest {
 protected:
  static double Now() { return TimeUtils::GetTotalMilliseaconds(); }
  BuffGlobalData& Buffs() { return Data().buffGlobalData; }
  // Merchandise rates for the ad booster's duration and effect.
  static void AdRates(float duration, float effect) {
    LocalDataCustom::SetMerchandiseRate([=](UpgradeMerchandiseType t) {
      return t == UpgradeMerchandiseType::AD_BOOSTER_DURATION ? duration
             : t == UpgradeMerchandiseType::AD_BOOSTER_EFFECT ? effect
                                                              : 1.f;
    });
  }
};

TEST_F(BoosterTest, GlobalBoosterTimeStacksAndItsRateIsReplaced) {
  Buffs().Buff(BuffType::GOLD_BOOSTER_X5, 5, 30);
  Buffs().Buff(BuffType::GOLD_BOOSTER_X5, 5, 30);
  EXPECT_EQ(Buffs().GetBuff(BuffType::GOLD_BOOSTER_X5).buffTime - Now(), 60 * 60000.0);

  clock_->Advance(minutes(60 + 60));  // expired an hour ago
  EXPECT_FALSE(Buffs().GetBuff(BuffType::GOLD_BOOSTER_X5).HasBuff());
  Buffs().Buff(BuffType::GOLD_BOOSTER_X5, 5, 30);
  EXPECT_EQ(Buffs().GetBuff(BuffType::GOLD_BOOSTER_X5).buffTime - Now(), 30 * 60000.0);

  Buffs().Buff(BuffType::STAFF_SPEED, 2, 10);
  clock_->Advance(minutes(4));
  Buffs().Buff(BuffType::STAFF_SPEED, 1.25f, 10);
  const BuffData& speed = Buffs().GetBuff(BuffType::STAFF_SPEED);
  EXPECT_EQ(speed.buffRate, 1.25f);
  EXPECT_EQ(speed.buffTime - Now(), 16 * 60000.0);
  EXPECT_FALSE(Buffs().GetBuff(BuffType::GOLD_BOOSTER_X2).HasBuff());  // untouched
}

TEST_F(BoosterTest, EndTimesAndCountdownTexts) {
  Buffs().Buff(BuffType::GOLD_BOOSTER_X2, 2, 63);
  const BuffData& x2 = Buffs().GetBuff(BuffType::GOLD_BOOSTER_X2);
  EXPECT_EQ(x2.GetBuffCooldownString(), "1H 03M");
  clock_->Advance(minutes(63) - seconds(245));
  EXPECT_EQ(x2.GetBuffCooldownString(), "4M 05S");
  clock_->Advance(seconds(245));
  EXPECT_FALSE(x2.HasBuff());  // the end time itself no longer runs
  EXPECT_EQ(x2.GetBuffCooldownString(), "00M 00S");
  clock_->Advance(minutes(10));
  EXPECT_EQ(x2.GetBuffCooldownString(), "00M 00S");

  AdRates(1, 2);
  Data().Booster();
  clock_->Advance(minutes(5));
  EXPECT_TRUE(Data().IsBooster());  // inclusive at its end time
  clock_->Advance(milliseconds(1));
  EXPECT_FALSE(Data().IsBooster());
}

TEST_F(BoosterTest, AdBoosterLastsFiveMinutesTimesItsRateAndStacks) {
  EXPECT_FALSE(Data().IsBooster());  // never started
  AdRates(1, 2);
  EXPECT_EQ(Data().GetBoosterDuration(), 300000.f);
  double start = Now();
  Data().Booster();
  EXPECT_EQ(Data().boosterTime, start + 300000);
  clock_->Advance(minutes(2));
  Data().Booster();
  EXPECT_EQ(Data().boosterTime, start + 600000);
  EXPECT_EQ(Data().GetBoosterTime(), "8M 00S");

  // Long after it ran out, a new one starts from now; a longer duration rate lengthens it.
  clock_->Advance(minutes(30));
  AdRates(1.5f, 2);
  Data().Booster();
  EXPECT_EQ(Data().boosterTime - Now(), 450000.0);
}

TEST_F(BoosterTest, GoldGainsMultiplyByEveryRunningRevenueBooster) {
  struct Case {
    const char* name;
    bool ad, x5, x2;
    int expected;
  };
  for (const Case& c :
       {Case{"none", false, false, false, 100}, Case{"ad and x2", true, false, true, 400},
        Case{"x5 and x2", false, true, true, 1000}, Case{"all three", true, true, true, 2000},
        Case{"x5 alone", false, true, false, 500}}) {
    SCOPED_TRACE(c.name);
    LocalDataCustom& d = Data();
    d.buffGlobalData = {};
    d.boosterTime = 0;
    AdRates(1, 2);
    if (c.ad) d.Booster();
    if (c.x5) d.buffGlobalData.Buff(BuffType::GOLD_BOOSTER_X5, 5, 30);
    if (c.x2) d.buffGlobalData.Buff(BuffType::GOLD_BOOSTER_X2, 2, 30);
    // A staff-speed booster never touches revenue.
    d.buffGlobalData.Buff(BuffType::STAFF_SPEED, 3, 30);

    LevelData& level = d.GetLevelData(0);
    level.gold = Number();
    DataManager::Instance().isDataChange = false;
    int raised = 0;
    auto listener = Listener<>::Bind(this, 7, [&] { ++raised; });
    GameManager::Instance().RegisterEvent(EventNameType::GOLD_CHANGE, listener);

    Number sale = Number().SetupData(100);
    Number& returned = level.AddGold(sale);
    EXPECT_EQ(&returned, &sale);
    EXPECT_EQ(sale, Number().SetupData(c.expected));  // the caller shows the boosted amount
    EXPECT_EQ(level.gold, Number().SetupData(c.expected));
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(DataManager::Instance().IsDataChange());
    GameManager::Instance().RemoveEvent(EventNameType::GOLD_CHANGE, listener);
  }

  // Expired boosters multiply nothing.
  clock_->Advance(minutes(31));
  Number sale = Number().SetupData(100);
  Data().GetLevelData(0).AddGold(sale);
  EXPECT_EQ(sale, Number().SetupData(100));
}

TEST_F(BoosterTest, GoldOnARecordWithoutAStoreLeavesTheSaveAlone) {
  // A map record used on its own, as a tool or a test uses it: no store has been made.
  ASSERT_FALSE(DataManager::HasInstance());
  LevelData level;
  Number sale = Number().SetupData(100);
  level.AddGold(sale);
  EXPECT_EQ(sale, Number().SetupData(100));  // no booster runs without a save
  EXPECT_EQ(level.gold, Number().SetupData(100));
  EXPECT_FALSE(DataManager::HasInstance()) << "adding gold loaded the player's save";
  EXPECT_FALSE(std::filesystem::exists(SavePath()));
}

}  // namespace
