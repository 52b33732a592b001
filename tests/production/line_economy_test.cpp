// The line economy: revenue of a sale and stars after a level, and the product line paying by
// exactly these (the built-in player and the estimate are held to them in their own tests).

#include "production/line_economy.h"

#include <gtest/gtest.h>

#include <vector>

#include "data/level_data.h"
#include "data/product_machine_data.h"
#include "maps/map_manager.h"
#include "maps/product_stats.h"
#include "production/product_machine_level.h"
#include "production_fixture.h"

namespace {

Number Gold(int amount) {
  return Number().SetupData(amount);
}

// Revenue 1.5 gold a level from level 0 to 8: halves show where a fraction is dropped.
ProductStats HalfGoldProduct() {
  ProductStats product;
  product.productMaxStar = 2;
  Segments s;
  s.curve = platform::AnimationCurve::Linear(0.f, 0.f, 1.f, 1.f);
  s.startLevel = 0;
  s.endLevel = 8;
  s.startValue = Gold(0);
  s.endValue = Gold(12);
  product.productCostGraph.segments.push_back(s);
  return product;
}

// At level 3 the curve gives 4.5. Without stars that becomes 4; one star doubles first, 4.5 * 2 =
// 9. A line rate of 1.5 then works on the whole 4 and gives 6, and an all-line rate of 1.25 turns
// 6 into 7.5, dropped to 7. Applying both rates to 4.5 in one go would give about 8.4 and so 8.
TEST(LineEconomyTest, SaleRevenueDoublesPerStarAndDropsTheFractionAtEachStep) {
  const ProductStats product = HalfGoldProduct();
  struct Case {
    const char* what;
    int level, stars;
    float rate, allRate;
    int expected;
  };
  // Level 5 with two stars is 7.5 * 4 = 30, then 45 at rate 1.5. Level 9 lies past the segment's
  // end at 8, where revenue is 0 and not the last value.
  const Case cases[] = {
      {"a whole value", 2, 0, 1, 1, 3},
      {"the curve's fraction dropped", 3, 0, 1, 1, 4},
      {"stars double before the fraction is dropped", 3, 1, 1, 1, 9},
      {"the line's rate applies to the whole gold", 3, 0, 1.5f, 1, 6},
      {"then the all-line rate, dropping again", 3, 0, 1.5f, 1.25f, 7},
      {"two stars and a rate", 5, 2, 1.5f, 1, 45},
      {"the top of the curve", 8, 0, 1, 1, 12},
      {"above the curve", 9, 0, 1, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(SaleRevenue(product, c.level, c.stars, c.rate, c.allRate), Gold(c.expected));
  }
}

// The star count picks the next threshold to compare with, 3 at no stars and 6 at one. So level 7
// with no stars gains only one, and level 8 with two stars gains none, because the product stops
// at two although the list has a third.
TEST(LineEconomyTest, AStarComesAtItsThresholdOneAtATimeUpToTheProductsLast) {
  const ProductStats product = HalfGoldProduct();  // two stars
  const std::vector<ProductLevel> thresholds{{3}, {6}, {8}};
  struct Case {
    const char* what;
    int level, stars, expected;
  };
  const Case cases[] = {
      {"below the first threshold", 2, 0, 0},
      {"at the first threshold", 3, 0, 1},
      {"between thresholds", 5, 1, 1},
      {"at the second", 6, 1, 2},
      {"one star per level, even past the next threshold", 7, 0, 1},
      {"the product's last star reached", 8, 2, 2},
      {"a locked line", 4, -1, -1},
      {"beyond the thresholds", 9, 3, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(StarsAfterLevel(product, thresholds, c.level, c.stars), c.expected);
  }
  // An empty list must be handled before a threshold is looked up by star count.
  EXPECT_EQ(StarsAfterLevel(product, {}, 9, 0), 0) << "no thresholds, no stars";
}

TEST(LineEconomyTest, NextLevelShowsTheSaleGainOrTheStarItBringsNearer) {
  // Revenue 4 to 8 over levels 0 to 8: half a gold a level, so whole gold stays put every
  // other level.
  ProductStats product = HalfGoldProduct();
  product.productCostGraph.segments[0].startValue = Gold(4);
  product.productCostGraph.segments[0].endValue = Gold(8);
  const std::vector<ProductLevel> thresholds{{3}, {6}, {8}};
  struct Case {
    const char* what;
    int level, stars;
    int gain, levelsToStar;
  };
  // From level 2 to 3 the sale goes from 5 to 5.5 * 2 = 11, a gain of 6. From 7 to 8 with two
  // stars it goes from 7.5 * 4 = 30 to 32. At level 8 the next level has no revenue, and the gain
  // is held at 0 instead of turning negative.
  const Case cases[] = {
      {"the fraction hides the gain: the star is what comes nearer", 0, 0, 0, 3},
      {"a whole gold more", 1, 0, 1, 2},
      {"the level that wins a star doubles the sale", 2, 0, 6, 1},
      {"after a star, the next one", 3, 1, 1, 3},
      {"no star left to win", 7, 2, 2, 0},
      {"at the top nothing comes", 8, 2, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const NextLevelGain next = NextLevelOf(product, thresholds, c.level, c.stars, 1, 1);
    EXPECT_EQ(next.revenue, Gold(c.gain));
    EXPECT_EQ(next.levelsToStar, c.levelsToStar);
  }
}

class LinePaysByTheEconomyTest : public production_test::ProductionTest {};

// The burger line of the test catalogue (10 gold a level up to 11, stars at 10 and 25).
TEST_F(LinePaysByTheEconomyTest, RevenueAndStarsOfTheLineAreTheFunctions) {
  MapStats& map = BindMap("maps/town_0", 1);
  std::vector<ProductMachineLevel*> lines = SpawnLines(map, nullptr);
  StartGame();
  ProductMachineLevel& burger = *lines.at(0);
  ProductMachineData& record = *burger.productMachineData;
  const ProductStats& product = *burger.productStats;

  struct Rates {
    float rate, allRate;
  };
  for (const Rates r : {Rates{1, 1}, Rates{1.15f, 1}, Rates{1.3f, 1.15f}}) {
    burger.upgradeGoldRewardRate = r.rate;
    burger.upgradeAllGoldRewardRate = r.allRate;
    // Level and star are written straight into the record, so pairs that buying would not produce,
    // such as level 1 with two stars, are compared too.
    for (int exp : {1, 4, 9, 12, 25}) {
      for (int star : {0, 1, 2}) {
        record.exp = exp;
        record.level = star;
        EXPECT_EQ(burger.GetGoldReward(), SaleRevenue(product, exp, star, r.rate, r.allRate))
            << "level " << exp << " star " << star << " rates " << r.rate << ", " << r.allRate;
      }
    }
  }

  const std::vector<ProductLevel>& thresholds = MapManager::Instance().productLevels;
  // Upgrade changes nothing when gold is short, so a purse that ran dry would leave the loop below
  // spinning forever.
  map.levelData->gold = Gold(1000000);
  record.exp = 1;
  record.level = 0;
  while (record.exp < product.MaxLevel()) {
    // Read before Upgrade, which may raise it; StarsAfterLevel needs the stars held before the
    // level was bought.
    const int stars = record.level;
    burger.Upgrade();
    ASSERT_EQ(record.level, StarsAfterLevel(product, thresholds, record.exp, stars))
        << "after the level-up to " << record.exp;
  }
  EXPECT_EQ(record.level, product.productMaxStar);
}

}  // namespace
