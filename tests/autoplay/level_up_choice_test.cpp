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

class OfferTest : public production_test::ProductionTest {};

// The burger line of the test catalogue: cooking 2.5 s, its first star at level 10.
TEST_F(OfferTest, ALevelIsWorthTheRevenueItAddsPerSecondOfCookingAndAStarDoublesIt) {
  MapStats& map = BindMap("maps/town_0", 0);
  std::vector<ProductMachineLevel*> lines = SpawnLines(map, nullptr);
  StartGame();
  ProductMachineLevel* burger = lines.at(0);
  ProductMachineData& record = *burger->productMachineData;
  auto revenue = [&](int exp, int star) {
    record.exp = exp;
    record.level = star;
    return burger->GetGoldReward().ToDouble();
  };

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

}  // namespace
