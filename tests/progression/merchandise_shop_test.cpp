// The gem-bought merchandise lines: the price of each level, the list-order unlock, the rate a
// reader gets from a locked or bought line, and purchases that cannot go through.

#include <gtest/gtest.h>

#include <vector>

#include "data/local_data_custom.h"
#include "maps/map_manager.h"
#include "progression/merchandise_shop.h"
#include "upgrade_fixture.h"

namespace {

using merchandise_shop::Purchase;
using Type = UpgradeMerchandiseType;

// Gives every line the same small numbers, so that prices and effects can be checked by hand
// whatever the catalogue holds. The catalogue belongs to the MapManager singleton and outlives a
// test, so it is put back afterwards.
class MerchandiseShopTest : public upgrade_test::UpgradeTest {
 protected:
  void SetUp() override {
    UpgradeTest::SetUp();
    // The copy must be taken before the loop below overwrites the lines.
    saved_ = Catalogue().upgradeMerchandises;
    // Every line: 7 gems to unlock, then 10, 15, 20, ...; effect 5 + 2.5 per level; 4 levels.
    for (UpgradeMerchandiseStats& line : Catalogue().upgradeMerchandises) {
      line.unlockDiamondCost = 7;
      // First price and step: level 1 pays 10, level 2 pays 15, level 3 pays 20. Level 0 pays the
      // unlock cost instead.
      line.diamondUpgradeCostStats = {10, 5};
      // Base and gain per level: level 0 is worth 5, level 1 is worth 7.5 and level 2 is worth 10.
      line.merchandiseStats = {5, 2.5f};
      line.maxLevel = 4;
    }
  }
  void TearDown() override {
    Catalogue().upgradeMerchandises = saved_;
    UpgradeTest::TearDown();
  }
  static MapManager& Catalogue() { return MapManager::Instance(); }
  const UpgradeMerchandiseStats& Line(Type type) {
    return Catalogue().GetUpgradeMerchandiseStats(type);
  }
  // Returns a reference into the save, so a test can set a level directly as well as read it.
  int& LevelOf(Type type) { return Data().GetUpgradeMerchandiseData(type).level; }
  Purchase Buy(Type type) { return merchandise_shop::Buy(Catalogue(), Data(), type); }

 private:
  std::vector<UpgradeMerchandiseStats> saved_;
};

TEST_F(MerchandiseShopTest, PriceIsTheUnlockCostAtLevelZeroThenTheCostLine) {
  const UpgradeMerchandiseStats& line = Line(Type::CHANCE_TIPS);
  const float expected[] = {7, 10, 15, 20};
  for (int level = 0; level < 4; ++level) {
    EXPECT_FLOAT_EQ(merchandise_shop::NextPrice(line, level), expected[level]) << level;
  }
}

// The four prices add up to 52 and leave 48 gems. The fifth try is refused for the level and not
// for the balance, as 48 would cover another step of 5 on top of 20.
TEST_F(MerchandiseShopTest, BuyingLevelsSpendsTheirPricesAndStopsAtTheMaxLevel) {
  Data().diamond = 100;
  std::vector<float> spent;
  for (int i = 0; i < 4; ++i) {
    const float before = Data().diamond;
    ASSERT_EQ(Buy(Type::CHANCE_TIPS), Purchase::BOUGHT) << i;
    spent.push_back(before - Data().diamond);
  }
  EXPECT_EQ(spent, (std::vector<float>{7, 10, 15, 20}));
  EXPECT_EQ(LevelOf(Type::CHANCE_TIPS), 4);
  EXPECT_EQ(Buy(Type::CHANCE_TIPS), Purchase::MAX_LEVEL);
  EXPECT_EQ(LevelOf(Type::CHANCE_TIPS), 4);
  EXPECT_FLOAT_EQ(Data().diamond, 48);
}

TEST_F(MerchandiseShopTest, LinesUnlockInListOrder) {
  Data().diamond = 100;
  EXPECT_EQ(Data().GetNextUpgradeMerchandise(), 0);
  EXPECT_TRUE(merchandise_shop::IsOpen(Data(), Type::CHANCE_TIPS));
  EXPECT_FALSE(merchandise_shop::IsOpen(Data(), Type::CHANCE_GEM_AD_REWARD));
  // There are gems enough for the 7 asked, so the refusal comes from the order of the list alone.
  // It leaves both the level and the balance as they were.
  EXPECT_EQ(Buy(Type::CHANCE_GEM_AD_REWARD), Purchase::LOCKED);
  EXPECT_EQ(LevelOf(Type::CHANCE_GEM_AD_REWARD), 0);
  EXPECT_FLOAT_EQ(Data().diamond, 100);

  ASSERT_EQ(Buy(Type::CHANCE_TIPS), Purchase::BOUGHT);
  // One level of a line is enough to open the one after it; it need not be at its maximum. The
  // line after that stays shut until its own predecessor is bought.
  EXPECT_TRUE(merchandise_shop::IsOpen(Data(), Type::CHANCE_GEM_AD_REWARD));
  EXPECT_FALSE(merchandise_shop::IsOpen(Data(), Type::AD_BOOSTER_EFFECT));
  EXPECT_EQ(Data().GetNextUpgradeMerchandise(), 1);
  EXPECT_EQ(Buy(Type::CHANCE_GEM_AD_REWARD), Purchase::BOUGHT);
  EXPECT_EQ(Data().GetNextUpgradeMerchandise(), 2);
}

TEST_F(MerchandiseShopTest, APurchaseShortOfGemsRaisesNotEnoughGemsAndChangesNothing) {
  int* notEnough = Count(EventNameType::NOT_ENOUGH_GEMS);
  struct Case {
    const char* what;
    int level;
    float gems;  // one short of the price
  };
  const Case cases[] = {{"the unlock", 0, 6}, {"a later level", 2, 14}};
  // The event counter runs on across the rows, so the expected count does too: 1 after the first
  // refusal, 2 after the second.
  int raised = 0;
  for (const Case& c : cases) {
    // Setting the level directly puts the line at the price under test without buying up to it:
    // level 2 asks 15, and 14 gems fall one short.
    LevelOf(Type::CHANCE_TIPS) = c.level;
    Data().diamond = c.gems;
    EXPECT_EQ(Buy(Type::CHANCE_TIPS), Purchase::NOT_ENOUGH_GEMS) << c.what;
    EXPECT_EQ(*notEnough, ++raised) << c.what;
    EXPECT_EQ(LevelOf(Type::CHANCE_TIPS), c.level) << c.what;
    EXPECT_FLOAT_EQ(Data().diamond, c.gems) << c.what;
  }
}

TEST_F(MerchandiseShopTest, AFreeUnlockNeedsNoGems) {
  // Relies on CHANCE_TIPS being the first line of the list. A price of 0 with a balance of 0 must
  // still go through as a normal purchase and raise the level to 1.
  Catalogue().upgradeMerchandises[0].unlockDiamondCost = 0;
  Data().diamond = 0;
  EXPECT_EQ(Buy(Type::CHANCE_TIPS), Purchase::BOUGHT);
  EXPECT_EQ(LevelOf(Type::CHANCE_TIPS), 1);
  EXPECT_FLOAT_EQ(Data().diamond, 0);
}

// At level 0 a chance line reads 0, while a value line reads its base of 5. Once bought, both
// follow the same sum, so level 2 reads 10 for either kind.
TEST_F(MerchandiseShopTest, ALockedChanceLineGivesNothingWhileAValueLineGivesItsBase) {
  struct Case {
    const char* what;
    Type type;
    // True skips the locked check, so level 0 gives the base instead of 0.
    bool noCheck;  // as its reader asks
    int level;
    float rate;
  };
  const Case cases[] = {
      {"tip chance, locked", Type::CHANCE_TIPS, false, 0, 0},
      {"tip chance, bought twice", Type::CHANCE_TIPS, false, 2, 10},
      {"gem chance, locked", Type::CHANCE_GEM_AD_REWARD, false, 0, 0},
      {"booster strength, unbought", Type::AD_BOOSTER_EFFECT, true, 0, 5},
      {"booster strength, bought twice", Type::AD_BOOSTER_EFFECT, true, 2, 10},
      {"ad reward size, unbought", Type::AD_REWARD_REVENUE_INCREASES, true, 0, 5},
      {"guest speed, unbought", Type::CUSTOMER_MOVE_SPEED_INCREASES, true, 0, 5},
      {"offline cap, bought once", Type::OFFLINE_REAWRD_TIME, true, 1, 7.5f},
  };
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(Catalogue().GetRateUpgradeMerchandiseStats(c.type, c.noCheck, c.level), c.rate)
        << c.what;
    // The row, the saved-level reader and the reader's own rule agree.
    EXPECT_EQ(merchandise_shop::ReadsBaseWhileLocked(c.type), c.noCheck) << c.what;
    // ValueAt and Rate take no flag and have to find the rule from the type, which is why they are
    // compared with the same expected rate.
    EXPECT_FLOAT_EQ(merchandise_shop::ValueAt(Line(c.type), c.level), c.rate) << c.what;
    // Rate reads the level from the save, so it has to be set first. Writing it directly also
    // skips the list order: the booster reads 10 at level 2 while the gem line before it is still
    // at 0.
    LevelOf(c.type) = c.level;
    EXPECT_FLOAT_EQ(merchandise_shop::Rate(Catalogue(), Data(), c.type), c.rate) << c.what;
  }
}

}  // namespace
