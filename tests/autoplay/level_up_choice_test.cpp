// The autoplayer's choice of the line to level up: the best revenue gained per gold, and what
// one level of a line is worth.

#include "autoplay/level_up_choice.h"

#include <gtest/gtest.h>

#include <vector>

#include "data/product_machine_data.h"
#include "production/product_machine_level.h"
#include "production/production_fixture.h"

namespace {

using Offers = std::vector<std::optional<LevelUpOffer>>;

TEST(BestLevelUpTest, PicksTheMostRevenueGainedPerGold) {
  struct Case {
    const char* what;
    Offers offers;
    std::optional<size_t> best;
  };
  const Case cases[] = {
      {"no lines", {}, std::nullopt},
      {"every line at its top", {std::nullopt, std::nullopt}, std::nullopt},
      {"one line", {LevelUpOffer{2, 10}}, 0},
      {"the pricier level returns more per gold",
       {LevelUpOffer{10, 100}, LevelUpOffer{30, 200}},
       1},
      {"the cheap level returns less per gold", {LevelUpOffer{1, 5}, LevelUpOffer{50, 100}}, 1},
      {"a full line is passed over", {std::nullopt, LevelUpOffer{1, 1000}}, 1},
      {"a free level beats any paid one", {LevelUpOffer{1000, 1}, LevelUpOffer{0.5, 0}}, 1},
      {"equal returns keep the first", {LevelUpOffer{2, 10}, LevelUpOffer{4, 20}}, 0},
      {"a level that adds nothing loses", {LevelUpOffer{0, 10}, LevelUpOffer{1, 1e9}}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(BestLevelUp(c.offers), c.best);
  }
}

// The burger line of the test catalogue: cooking 2.5 s, its first star at level 10.
class OfferTest : public production_test::ProductionTest {
 protected:
  void SetUp() override {
    ProductionTest::SetUp();
    MapStats& map = BindMap("maps/town_0", 0);
    burger = SpawnLines(map, nullptr).at(0);
    StartGame();
  }
  // What the line pays for a sale at that level and star (left set on the line).
  double Revenue(int exp, int star) {
    burger->productMachineData->exp = exp;
    burger->productMachineData->level = star;
    return burger->GetGoldReward().ToDouble();
  }

  ProductMachineLevel* burger = nullptr;
};

TEST_F(OfferTest, ALevelIsWorthTheRevenueItAddsPerSecondOfCookingAndAStarDoublesIt) {
  ProductMachineData& record = *burger->productMachineData;
  auto revenue = [&](int exp, int star) { return Revenue(exp, star); };

  EXPECT_FALSE(OfferOf(*burger)) << "a locked line has nothing to level";

  const double at3 = revenue(3, 0), at4 = revenue(4, 0);
  record.exp = 3;
  std::optional<LevelUpOffer> plain = OfferOf(*burger);
  ASSERT_TRUE(plain);
  EXPECT_DOUBLE_EQ(plain->revenueGainPerSecond, (at4 - at3) / 2.5);
  EXPECT_DOUBLE_EQ(plain->price, burger->GetUpgradePrice()->ToDouble());

  // Level 10 brings the first star, which doubles the revenue of a sale.
  const double at9 = revenue(9, 0), at10 = revenue(10, 1);
  EXPECT_DOUBLE_EQ(at10, 2 * revenue(10, 0));
  record.exp = 9;
  record.level = 0;
  std::optional<LevelUpOffer> star = OfferOf(*burger);
  ASSERT_TRUE(star);
  EXPECT_DOUBLE_EQ(star->revenueGainPerSecond, (at10 - at9) / 2.5);

  burger->upgradeCooldownRate = 0.5f;  // cooking twice as fast doubles the gain per second
  EXPECT_DOUBLE_EQ(OfferOf(*burger)->revenueGainPerSecond, (at10 - at9) / 1.25);

  record.exp = burger->productStats->MaxLevel();
  record.level = burger->productStats->productMaxStar;
  EXPECT_FALSE(OfferOf(*burger)) << "a line at its top makes no offer";
}

// With upgrade rates the line drops a fraction at each step; the offer reads the same revenue
// the line pays, not an unrounded product of the rates.
TEST_F(OfferTest, TheOfferReadsTheRevenueTheLinePaysUnderUpgradeRates) {
  ProductMachineData& record = *burger->productMachineData;
  burger->upgradeGoldRewardRate = 1.15f;
  burger->upgradeAllGoldRewardRate = 1.3f;
  struct Case {
    int exp, star, nextStar;
  };
  // Level 10 brings the first star.
  for (const Case c : {Case{3, 0, 0}, Case{9, 0, 1}, Case{14, 1, 1}}) {
    SCOPED_TRACE(testing::Message() << "level " << c.exp << " star " << c.star);
    const double gain = Revenue(c.exp + 1, c.nextStar) - Revenue(c.exp, c.star);
    record.exp = c.exp;
    record.level = c.star;
    std::optional<LevelUpOffer> offer = OfferOf(*burger);
    ASSERT_TRUE(offer);
    EXPECT_DOUBLE_EQ(offer->revenueGainPerSecond, gain / burger->GetCooldownMake());
  }
}

}  // namespace
