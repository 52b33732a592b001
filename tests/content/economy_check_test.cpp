// The economy half of the content check: the greedy player's estimate, the checks that keep a
// line fillable and its upgrades meaningful, the pacing targets and the texts content names.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "content/content_check.h"
#include "content/economy_estimate.h"
#include "data/upgrade_merchandise_data.h"
#include "maps/catalogue_fixture.h"
#include "maps/map_stats.h"
#include "maps/product_stats.h"
#include "production/line_economy.h"
#include "production/product_machine_level.h"
#include "progression/merchandise_shop.h"

namespace {

using platform::Json;

// Two open counter seats, one line of the test burger (free, two stars, top level 25) with a
// second machine at the first star, one waiter at work and one to hire.
Json SmallMap() {
  // The tests edit this map by index, so the order of its entries matters: zoneBaseStats[0] holds
  // the seats and [1] the product line and the waiters. An entry without isUnlock starts locked,
  // which leaves the second waiter for a hire to bring in. There is no upgrade list here; a test
  // that needs one adds it to its own copy.
  return Json::parse(R"({
    "mapId": 0, "tileMap": "Floor",
    "cameraStats": {"defaultX": 0, "defaultY": 0, "sizeBase": 11, "boundaryMax": [0, 0], "boundaryMin": [0, 0]},
    "zoneBaseStats": [
      {"kind": "ZoneOrderStats",
       "customBaseStats": [
         {"kind": "CustomGuestStats", "defaultPosition": [0, 0], "outPos": [0, 0]},
         {"kind": "CustomGuestStats", "defaultPosition": [1, 0], "outPos": [1, 0]},
         {"kind": "CustomGuestStats", "defaultPosition": [2, 0], "outPos": [2, 0]}],
       "orderPosStats": [
         {"defaultPosition": [2, 4], "posOrder": [0, -1], "posRequestOrder": [0, 1], "isUnlock": true},
         {"defaultPosition": [4, 4], "posOrder": [0, -1], "posRequestOrder": [0, 1], "isUnlock": true}]},
      {"kind": "ZoneMakeStats",
       "productMachineLevelStats": [{"defaultPosition": [1, 7], "productStats": "products/lv1_m1",
         "productMachineStats": [
           {"defaultPosition": [2, 7], "makeProductPos": [0, -1]},
           {"defaultPosition": [3, 7], "makeProductPos": [0, -1], "levelUnlock": 1}]}],
       "customBaseStats": [
         {"kind": "CustomStaffStats", "defaultPosition": [4, 6], "isUnlock": true},
         {"kind": "CustomStaffStats", "defaultPosition": [5, 6]}]}
    ]
  })");
}

// Builds maps from JSON held in memory and runs the estimate or the check on them against the
// fixture's catalogue. A test gets its own copy of the JSON, so edits to it do not reach other
// tests. Edits to the catalogue last longer, which is why the tests that make them reset the
// instance first.
class EconomyCheckTest : public maps_test::CatalogueTest {
 protected:
  // The name is set by hand after parsing. The path given to FromJson is the same one the check
  // results below carry.
  std::unique_ptr<MapStats> Map(const Json& json) {
    auto map = MapStats::FromJson(json, "maps/test.json");
    map->name = "maps/test";
    return map;
  }
  // The map is a temporary that lives until the call returns. The last argument stays 1 in every
  // estimate and replay of these tests, so their results can be compared with each other.
  EconomyEstimate Estimate(const Json& json) {
    return EstimateEconomy(*Map(json), catalogue(), 1.f);
  }
  // Runs only the economy check, into a fresh result, so what comes back stems from this one map
  // and the catalogue as it stands at the call.
  std::vector<ContentProblem> Problems(const Json& json) {
    MapCheckResult result;
    result.file = "maps/test.json";
    CheckEconomy(*Map(json), catalogue(), result);
    return result.problems;
  }
};

// Checks the whole run of the greedy player against sums worked out independently from the
// product's own cost graph.
TEST_F(EconomyCheckTest, GreedyPlayerBuysEveryLevelLineAndUpgrade) {
  Json json = SmallMap();
  json["upgradeElmentsList"] =
      Json::parse(R"([{"kind": "UpgradeWaiter", "_goldCost": 300, "numberCustomer": 1}])");
  const EconomyEstimate e = Estimate(json);
  ASSERT_TRUE(e.finished) << e.stuck;
  // 24 paid levels, the free line and the waiter.
  EXPECT_EQ(e.purchases, 26);
  auto burger = ProductStats::Load("products/lv1_m1");
  // Starts at the waiter's 300. The line itself is free and adds nothing.
  double cost = 300;
  // The graph gives the price of leaving a level, so the sum runs from level 1 to one below the
  // top: 24 prices for 25 levels.
  for (int level = 1; level < burger->MaxLevel(); ++level) {
    cost += burger->upgradeCostGraph.Calculator(level, true)->IntValue();
  }
  // The tolerance is relative, a millionth of the sum, because an absolute one would mean little
  // for costs that grow with the level.
  EXPECT_NEAR(e.costToFull, cost, 1e-6 * cost);
  // One entry per star count, from none to the burger's two. This must be an assert, since the
  // lines below index the vector.
  ASSERT_EQ(e.incomeAtStar.size(), 3u);
  EXPECT_GT(e.incomeAtStar[0], 0);
  EXPECT_GT(e.incomeAtStar[1], e.incomeAtStar[0]) << "a star doubles revenue and opens a machine";
  EXPECT_GT(e.incomeAtStar[2], e.incomeAtStar[1]);
  EXPECT_GT(e.minutes, 0);
  EXPECT_GE(e.longestWait, e.meanWait);
  EXPECT_GT(e.offlineMinutes, 0);
}

TEST_F(EconomyCheckTest, UpgradesChangeThePaceTheyShould) {
  // The yardstick for the three variants below. Each one adds a single upgrade costing 0, so the
  // upgrade's price cannot blur its effect on the time.
  const double base = Estimate(SmallMap()).minutes;
  ASSERT_GT(base, 0);
  // Bought at once for nothing, doubling every sale halves every wait.
  Json doubled = SmallMap();
  // A wait is the price still missing divided by the income, so twice the income from the start
  // gives exactly half the minutes, and the tolerance can be tight.
  doubled["upgradeElmentsList"] =
      Json::parse(R"([{"kind": "UpgradeAllProductReward", "_goldCost": 0, "rateReward": 2}])");
  EXPECT_NEAR(Estimate(doubled).minutes, base / 2, 1e-9 * base);
  // The second waiter carries more than one can.
  Json hired = SmallMap();
  hired["upgradeElmentsList"] =
      Json::parse(R"([{"kind": "UpgradeWaiter", "_goldCost": 0, "numberCustomer": 1}])");
  // Asks for a gain of more than a tenth, so that a second waiter who barely mattered would fail.
  // No exact ratio is expected, because carrying is only one part of serving an order.
  EXPECT_LT(Estimate(hired).minutes, base * 0.9);
  // An upgrade for a product the map does not sell changes nothing.
  Json elsewhere = SmallMap();
  elsewhere["upgradeElmentsList"] = Json::parse(
      R"([{"kind": "UpgradeProductReward", "_goldCost": 0, "productType": 5, "rateReward": 2}])");
  EXPECT_DOUBLE_EQ(Estimate(elsewhere).minutes, base);
}

// Compares estimates of one map with different walking distances. The optional fourth argument
// maps two points to the length of the way between them; without it the estimate uses straight
// lines.
TEST_F(EconomyCheckTest, WalksFollowTheFloorAndOnlyTheOpenSeats) {
  auto map = Map(SmallMap());
  const double straight = EstimateEconomy(*map, catalogue(), 1.f).minutes;
  ASSERT_GT(straight, 0);
  // Paths twice as long as the straight lines slow every sale; where the floor knows no path
  // the straight line stands in.
  auto twice = [](platform::Vector2 a, platform::Vector2 b) {
    return 2.5 * std::hypot(static_cast<double>(a.x - b.x), static_cast<double>(a.y - b.y));
  };
  // A negative length is the signal for no path. The result must then equal the plain estimate
  // exactly.
  auto none = [](platform::Vector2, platform::Vector2) { return -1.0; };
  EXPECT_GT(EstimateEconomy(*map, catalogue(), 1.f, twice).minutes, straight * 1.2);
  EXPECT_DOUBLE_EQ(EstimateEconomy(*map, catalogue(), 1.f, none).minutes, straight);

  // A locked seat across the room is never walked to until it opens.
  Json far = SmallMap();
  // The new seat has no isUnlock, so it starts locked. If it were averaged into the walks too
  // early, its distance would change the minutes, hence the exact comparison that follows.
  far["zoneBaseStats"][0]["orderPosStats"].push_back(Json::parse(
      R"({"defaultPosition": [40, 40], "posOrder": [0, -1], "posRequestOrder": [0, 1]})"));
  EXPECT_DOUBLE_EQ(Estimate(far).minutes, straight);
  // Opening the seat costs nothing, so any slowdown comes from the walks to it and not from the
  // price of the upgrade.
  far["upgradeElmentsList"] =
      Json::parse(R"([{"kind": "UpgradeGuest", "_goldCost": 0, "numberCustomer": 1}])");
  EXPECT_GT(Estimate(far).minutes, straight) << "once open, the far seat takes long walks";
}

// Ties the replay to the estimate: the same purchases in the same order must take the same time,
// or the two could not be compared for other orders.
TEST_F(EconomyCheckTest, AReplayedPurchaseOrderRunsOnTheSameModel) {
  auto map = Map(SmallMap());
  const EconomyEstimate e = EstimateEconomy(*map, catalogue(), 1.f);
  ASSERT_TRUE(e.finished) << e.stuck;
  // With one line and no upgrades the greedy order is the only one: open, then every level.
  const int burger = 0;
  std::vector<ReplayStep> steps{{ReplayStep::UNLOCK, burger}};
  // Starts at 1 because the unlock already in the list is the first purchase. For the burger that
  // makes one unlock and 24 level steps.
  for (int i = 1; i < e.purchases; ++i) steps.push_back({ReplayStep::LEVEL, burger});
  const auto plain = ReplayEconomy(*map, catalogue(), 1.f, steps);
  ASSERT_EQ(plain.size(), steps.size());
  // A point's seconds count from the start of the map, so the last point is the whole duration.
  // The estimate gives minutes, hence the factor 60.
  EXPECT_NEAR(plain.back().seconds, e.minutes * 60, 1e-6 * e.minutes * 60);
  // Equal times pass, as the comparison is strict; free purchases may share a moment. Only a step
  // back in time fails.
  EXPECT_TRUE(std::is_sorted(plain.begin(), plain.end(),
                             [](const auto& a, const auto& b) { return a.seconds < b.seconds; }));

  // The test catalogue's booster multiplies gold by 7 for 55 minutes, longer than the map
  // takes boosted: every purchase comes 7 times sooner.
  const double effect = catalogue().GetRateUpgradeMerchandiseStats(
      UpgradeMerchandiseType::AD_BOOSTER_EFFECT, true, 0);
  // The booster goes in right after the free unlock, so all the waiting falls under it. It is not
  // a purchase and yields no point of its own, which is why the sizes below still match although
  // the list is one step longer.
  steps.insert(steps.begin() + 1, ReplayStep{ReplayStep::BOOSTER});
  const auto boosted = ReplayEconomy(*map, catalogue(), 1.f, steps);
  ASSERT_EQ(boosted.size(), plain.size());
  // Guards the next check: if the booster ran out before the last purchase, part of the time would
  // pass at the normal rate and the plain ratio would no longer hold.
  ASSERT_LT(boosted.back().seconds, 55 * 60);
  EXPECT_NEAR(boosted.back().seconds, plain.back().seconds / effect, 1e-6 * plain.back().seconds);

  // A purchase the map does not have keeps its place but costs nothing.
  const auto foreign = ReplayEconomy(*map, catalogue(), 1.f, {{ReplayStep::UPGRADE, -1, 7}});
  // The step names upgrade 7 on a map that has no upgrades. It still yields a point, so points and
  // steps stay aligned by index.
  ASSERT_EQ(foreign.size(), 1u);
  EXPECT_EQ(foreign[0].price, 0);
}

// Compares the model's income with SaleRevenue, level by level. The factor 1.15 is chosen for the
// fractions it makes; a whole factor would not show whether the estimate drops them too.
TEST_F(EconomyCheckTest, TheEstimatePaysASaleAsTheLineDoes) {
  Json json = SmallMap();
  json["upgradeElmentsList"] = Json::parse(
      R"([{"kind": "UpgradeProductReward", "_goldCost": 0, "productType": 0, "rateReward": 1.15}])");
  auto map = Map(json);
  const int burger = 0;
  // The upgrade comes first so that its factor applies to every sale measured. The points then
  // line up as 0 for the upgrade, 1 for the unlock and 2 for the level-up from 1.
  std::vector<ReplayStep> steps{{ReplayStep::UPGRADE, -1, 0}, {ReplayStep::UNLOCK, burger}};
  for (int level = 1; level < 10; ++level) steps.push_back({ReplayStep::LEVEL, burger});
  const auto points = ReplayEconomy(*map, catalogue(), 1.f, steps);
  ASSERT_EQ(points.size(), steps.size());
  // Below the first star (level 10) a level changes nothing but the revenue of a sale, so the
  // income follows the revenue the line pays, fractions dropped as the line drops them.
  auto product = ProductStats::Load("products/lv1_m1");
  // The revenue of one sale at a level without stars, with the same 1.15 the upgrade gives. It is
  // a float literal, as a double would round differently.
  auto paid = [&](int level) { return SaleRevenue(*product, level, 0, 1.15f, 1).ToDouble(); };
  // A point carries the income at the moment of its purchase, before the purchase takes effect.
  // Point 1 is therefore no use as a base: the line was not open yet.
  const double atFirst = points[2].incomePerSecond;  // just before the level-up from 1
  ASSERT_GT(atFirst, 0);
  // The level-up from a given level is at index level + 1, so levels 2 to 9 read points 3 to 10,
  // the last of the eleven. Ratios are compared because the sales per second, equal at all these
  // levels, then cancel out.
  for (int level = 2; level < 10; ++level) {
    EXPECT_NEAR(points[static_cast<size_t>(level) + 1].incomePerSecond / atFirst,
                paid(level) / paid(1), 1e-9)
        << "level " << level;
  }
}

TEST_F(EconomyCheckTest, AMapThatCannotEarnNeverFinishes) {
  Json json = SmallMap();
  // The test pizza costs 2000 to open, and nothing else sells.
  json["zoneBaseStats"][1]["productMachineLevelStats"][0]["productStats"] = "products/lv3_m1";
  // The player starts with no way to earn the 2000, so the estimate has to stop and say why
  // instead of waiting forever.
  const EconomyEstimate e = Estimate(json);
  EXPECT_FALSE(e.finished);
  EXPECT_NE(e.stuck.find("nothing earns"), std::string::npos) << e.stuck;
  // No seat is open: no sale either.
  Json closed = SmallMap();
  // Locks both seats and leaves the free burger line as it was, so the lack of guests is the only
  // obstacle.
  for (Json& seat : closed["zoneBaseStats"][0]["orderPosStats"]) seat["isUnlock"] = false;
  EXPECT_FALSE(Estimate(closed).finished);
}

// Each case breaks one thing in a good map or catalogue and names the field and the words the
// check must answer with. The first case changes nothing and proves that the starting point is
// clean, so a problem in a later case comes from its edit.
TEST_F(EconomyCheckTest, EconomyFaultsAreNamedByField) {
  struct Case {
    const char* what;
    // A plain function pointer, so the lambdas in the table cannot capture. They receive what they
    // change as arguments.
    void (*edit)(Json& map, MapManager& catalogue);
    std::string field;  // empty: no problem
    std::string problem;
  };
  const Case cases[] = {
      {"the good map", [](Json&, MapManager&) {}, "", ""},
      {"the last star comes before the top level",
       [](Json&, MapManager& c) { c.productLevels[1].maxExp = 20; },
       "zoneBaseStats[1].productMachineLevelStats[0].productStats", "must coincide"},
      {"no threshold for the full line's bar",
       [](Json&, MapManager& c) { c.productLevels.resize(2); },
       "zoneBaseStats[1].productMachineLevelStats[0].productStats", "needs one per star level"},
      {"a machine opening at a star the line never reaches",
       [](Json& m, MapManager&) {
         // The burger has two stars, so a machine that waits for a third could never open.
         m["zoneBaseStats"][1]["productMachineLevelStats"][0]["productMachineStats"][1]
          ["levelUnlock"] = 3;
       },
       "zoneBaseStats[1].productMachineLevelStats[0].productMachineStats[1].levelUnlock",
       "opens at star 3"},
      {"a product drawn with art that does not exist",
       [](Json& m, MapManager&) {
         // The same burger, drawn with a sprite nobody paints.
         m["zoneBaseStats"][1]["productMachineLevelStats"][0]["productStats"] =
             "products/lv1_m1_no_icon";
       },
       "zoneBaseStats[1].productMachineLevelStats[0].productStats",
       "no emoji of the art catalogue"},
      {"a faster product the map does not sell",
       [](Json& m, MapManager&) {
         // The line sells the burger, which is product type 0, so type 4 has no line here.
         m["upgradeElmentsList"] = Json::parse(
             R"([{"kind": "UpgradeProductCooldown", "_goldCost": 10, "productType": 4, "rateReducedTime": 0.8}])");
       },
       "upgradeElmentsList[0].productType", "not sold on this map"},
      {"hiring more waiters than wait to be hired",
       [](Json& m, MapManager&) {
         // One waiter is locked. The first hire takes him and the second finds nobody left, so the
         // problem belongs to entry 1 although each entry would be fine alone.
         m["upgradeElmentsList"] = Json::parse(
             R"([{"kind": "UpgradeWaiter", "_goldCost": 10, "numberCustomer": 1},
                 {"kind": "UpgradeWaiter", "_goldCost": 20, "numberCustomer": 1}])");
       },
       "upgradeElmentsList[1]", "more waiters than the map has locked"},
      {"a table the map does not have",
       [](Json& m, MapManager&) {
         // The map has seats at the counter but no table groups, so there is nothing of size 4 to
         // open.
         m["upgradeElmentsList"] = Json::parse(
             R"([{"kind": "UpgradeTableGroup", "_goldCost": 10, "numberTableGroupGuest": 4, "numberTableGroup": 1}])");
       },
       "upgradeElmentsList[0]", "tables of 4"},
      {"two rows reading alike",
       [](Json& m, MapManager&) {
         // The two rows differ in cost only. Text and rate are the same, so the player would see
         // the same sentence twice; the later row is the one reported.
         m["upgradeElmentsList"] = Json::parse(
             R"([{"kind": "UpgradeAllProductReward", "_goldCost": 10, "rateReward": 1.5, "_description": "upgrade_all_reward"},
                 {"kind": "UpgradeAllProductReward", "_goldCost": 20, "rateReward": 1.5, "_description": "upgrade_all_reward"}])");
       },
       "upgradeElmentsList[1]._description", "reads like entry 0"},
  };
  for (const Case& c : cases) {
    // Drops the catalogue the previous case may have edited. It has to come before the catalogue()
    // calls below, or one case's fault would show up in the next.
    MapManager::ResetInstance();
    Json json = SmallMap();
    c.edit(json, catalogue());
    const auto problems = Problems(json);
    if (c.field.empty()) {
      EXPECT_TRUE(problems.empty())
          << c.what << ": " << (problems.empty() ? "" : problems[0].Text());
      continue;
    }
    // The field must match exactly, the message only in part. Other problems beside the expected
    // one are allowed, since one edit can upset more than one check.
    const bool found = std::any_of(problems.begin(), problems.end(), [&](const ContentProblem& p) {
      return p.field == c.field && p.problem.find(c.problem) != std::string::npos;
    });
    EXPECT_TRUE(found) << c.what << ": expected " << c.field << " ... " << c.problem << ", got "
                       << (problems.empty() ? "nothing" : problems[0].Text());
  }
}

// Measures each extra against the same base run. Where an extra multiplies the whole intake the
// expected time is exact; elsewhere only its direction or a bound is checked.
TEST_F(EconomyCheckTest, WhatPlayOffersOnTopIsCountedAsThePlayerTakesIt) {
  auto map = Map(SmallMap());
  const EconomyEstimate base = EstimateEconomy(*map, catalogue(), 1.f);
  ASSERT_TRUE(base.finished) << base.stuck;
  // Reads a perk's value from the catalogue at a given level, so the expectations follow the test
  // data instead of repeating its numbers.
  auto perk = [&](UpgradeMerchandiseType type, int level) {
    return merchandise_shop::ValueAt(catalogue().GetUpgradeMerchandiseStats(type), level);
  };
  // The empty fourth argument keeps the straight-line walks of the base run, so only the extras
  // differ.
  auto with = [&](const PlayExtras& extras) {
    return EstimateEconomy(*map, catalogue(), 1.f, {}, extras);
  };
  // Multipliers of the whole intake shorten every wait by the same factor.
  const double booster = perk(UpgradeMerchandiseType::AD_BOOSTER_EFFECT, 0);
  EXPECT_NEAR(with({.videoBooster = true}).minutes, base.minutes / booster, 1e-9 * base.minutes);
  // A billion seconds outlast the map, so the x2 holds from the first purchase to the last.
  EXPECT_NEAR(with({.freeX2Seconds = 1e9}).minutes, base.minutes / 2, 1e-9 * base.minutes);
  // The two multiply rather than add: with a booster of 7 the map takes a fourteenth of the time,
  // not a ninth.
  EXPECT_NEAR(with({.videoBooster = true, .freeX2Seconds = 1e9}).minutes,
              base.minutes / (2 * booster), 1e-9 * base.minutes);
  // An x2 that ends early helps less than one that lasts.
  const double shortX2 = with({.freeX2Seconds = 60}).minutes;
  EXPECT_LT(shortX2, base.minutes);
  EXPECT_GT(shortX2, base.minutes / 2);

  // Tips: a chance per sale of a tip worth 1.5 sales times the tip size line.
  PlayExtras tips;
  // The array is indexed by perk type and holds the level bought. Here 2 is a level of the tip
  // chance line, not a percentage.
  tips.perks[static_cast<size_t>(UpgradeMerchandiseType::CHANCE_TIPS)] = 2;
  // The chance is in percent, hence the division by 100. A chance of 10 with a tip size of 1 would
  // give 0.1 * 1.5 = 0.15, and the map would take the base time divided by 1.15.
  const double tipShare = perk(UpgradeMerchandiseType::CHANCE_TIPS, 2) / 100 * 1.5 *
                          perk(UpgradeMerchandiseType::TIPS_INCREASES, 0);
  EXPECT_NEAR(with(tips).minutes, base.minutes / (1 + tipShare), 1e-6 * base.minutes);
  EXPECT_DOUBLE_EQ(with({}).minutes, base.minutes) << "a chance line not bought gives no tips";

  // The visitor's gold speeds the map, and its gift is set beside all the map takes in.
  PlayExtras visitor{.visitorSeconds = 60};
  const EconomyEstimate visited = with(visitor);
  EXPECT_LT(visited.minutes, base.minutes * 0.99);
  // The gift is expressed in minutes of income. With the visitor's gold counted in that income,
  // the same gift is worth fewer of them.
  EXPECT_LT(visited.giftMinutes, base.giftMinutes);
  EXPECT_DOUBLE_EQ(visited.gems, 0) << "no gem gifts while the gem chance line is not bought";
  visitor.perks[static_cast<size_t>(UpgradeMerchandiseType::CHANCE_GEM_AD_REWARD)] = 1;
  const EconomyEstimate gemmed = with(visitor);
  // One gift's gems are rounded down to a whole number before they are multiplied by the number of
  // gifts; rounding the total instead would give another sum.
  const double perGift = std::floor(perk(UpgradeMerchandiseType::AD_REWARD_REVENUE_INCREASES, 0) *
                                    catalogue().randomRewardStats.diamondReward);
  // Expected gems are visits times chance times gems per gift. A map of 30 minutes with a visitor
  // every 60 seconds has 30 visits. The minutes come from this same run, because the gem chance
  // itself changes how long the map takes.
  EXPECT_NEAR(gemmed.gems,
              gemmed.minutes * 60 / visitor.visitorSeconds *
                  perk(UpgradeMerchandiseType::CHANCE_GEM_AD_REWARD, 1) / 100 * perGift,
              1e-9);
  EXPECT_GT(gemmed.minutes, visited.minutes) << "a gift paid in gems brings no gold";

  // The one line's pot; a campaign changes nothing where one line takes every order.
  EXPECT_DOUBLE_EQ(with({.newMenuPots = true}).gems, ProductMachineLevel::DIAMOND_UNLOCK_REWARD);
  EXPECT_DOUBLE_EQ(with({.marketing = true}).minutes, base.minutes);
}

TEST_F(EconomyCheckTest, CampaignsForTheDearerLineSpeedAMapOfTwoLines) {
  Json json = SmallMap();
  // The second line goes at the end of the list, so the burger keeps index 0. With two products on
  // sale there are orders for a campaign to shift.
  json["zoneBaseStats"][1]["productMachineLevelStats"].push_back(
      Json::parse(R"({"defaultPosition": [5, 7], "productStats": "products/lv2_m1",
         "productMachineStats": [{"defaultPosition": [6, 7], "makeProductPos": [0, -1]}]})"));
  auto map = Map(json);
  const EconomyEstimate base = EstimateEconomy(*map, catalogue(), 1.f);
  ASSERT_TRUE(base.finished) << base.stuck;
  const EconomyEstimate marketed = EstimateEconomy(*map, catalogue(), 1.f, {}, {.marketing = true});
  EXPECT_LT(marketed.minutes, base.minutes);
  // A campaign runs a third of the time and shifts orders, it never multiplies them.
  EXPECT_GT(marketed.minutes, base.minutes / 2);
}

// Follows BuyPerks through small budgets. With 45 gems the first line opens for 20, its next level
// ties with the second line's unlock at 20 and wins by order, and 5 are left. With 60 the next
// level costs 30, so the second line opens for the last 20.
TEST_F(EconomyCheckTest, GemsBuyPerksCheapestFirstInListOrder) {
  using Levels = std::array<int, kUpgradeMerchandiseTypeCount>;
  struct Case {
    const char* what;
    Levels before;
    double gems;
    Levels after;
    double left;
  };
  // The test catalogue: every line opens for 20 gems, its levels cost 20, 30, ...
  const Case cases[] = {
      {"short of the first unlock", {}, 19, {}, 19},
      {"the first line opens", {}, 20, {1}, 0},
      {"a tie goes to the earlier line", {}, 45, {2}, 5},
      {"the next line's unlock beats a dearer level", {}, 60, {2, 1}, 0},
      {"a line at its top is passed over", {10}, 20, {10, 1}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlayExtras extras;
    extras.perks = c.before;
    // A copy, because BuyPerks takes the sum by reference and leaves in it what was not spent; the
    // table is const.
    double gems = c.gems;
    BuyPerks(catalogue(), extras, gems);
    // Compares the whole array, so a purchase on a line the case does not mention fails too.
    EXPECT_EQ(extras.perks, c.after);
    EXPECT_DOUBLE_EQ(gems, c.left);
  }
}

// The same single upgrade is checked at cost 0 and at cost 28. Only the paid one may be reported,
// and at its cost field.
TEST_F(EconomyCheckTest, TheGamesFirstUpgradeShownAsFreeMustCostNothing) {
  struct Case {
    int cost;
    bool problem;
  };
  for (const Case c : {Case{0, false}, Case{28, true}}) {
    Json json = SmallMap();
    json["upgradeElmentsList"] =
        Json::array({{{"kind", "UpgradeWaiter"}, {"_goldCost", c.cost}, {"numberCustomer", 1}}});
    MapCheckResult result;
    result.file = "maps/test.json";
    CheckFreeFirstUpgrade(*Map(json), result);
    // An assert, so that the index below is not used on an empty list.
    ASSERT_EQ(result.problems.size(), c.problem ? 1u : 0u) << "cost " << c.cost;
    if (c.problem) {
      EXPECT_EQ(result.problems[0].field, "upgradeElmentsList[0]._goldCost");
    }
  }
}

// Each case spoils one value of the catalogue. No map is involved, so the problems land in the
// report's catalogue list.
TEST_F(EconomyCheckTest, GameWideValuesKeepTheGameMoving) {
  struct Case {
    const char* what;
    void (*edit)(MapManager& catalogue);
    std::string field;  // empty: no problem
  };
  const Case cases[] = {
      {"the test catalogue", [](MapManager&) {}, ""},
      {"guests that stand still until the line is bought",
       [](MapManager& c) {
         // The base value is what guests walk with before anything is bought. At 0 they could not
         // move, however much a later level adds.
         c.upgradeMerchandises[7].merchandiseStats = {0.f, 0.1f};
       },
       "upgradeMerchandises[7].merchandiseStats.baseValue"},
      {"a tip chance above 100 %",
       [](MapManager& c) {
         // The start of 50 is within range; it is the growth of 10 a level that goes past 100.
         // That is why the field named is the pair and not baseValue, as in the case before.
         c.upgradeMerchandises[0].merchandiseStats = {50.f, 10.f};
       },
       "upgradeMerchandises[0].merchandiseStats"},
      {"a helper who stops cooking", [](MapManager& c) { c.customBuffStats[0].value = 0.f; },
       "customBuffStats[0].value"},
      {"no time away counted", [](MapManager& c) { c.offlineRevenueStats.maxOfflineMinute = 0.f; },
       "offlineRevenueStats.maxOfflineMinute"},
  };
  for (const Case& c : cases) {
    // Starts from an unedited catalogue; the edit of the last case would otherwise count as a
    // second problem here.
    MapManager::ResetInstance();
    c.edit(catalogue());
    ContentCheckReport report;
    CheckCatalogueEconomy(catalogue(), report);
    if (c.field.empty()) {
      // The message reads element 0 of a list that is empty when the check passes. That works
      // because the assertion evaluates the streamed part only on failure.
      EXPECT_TRUE(report.catalogueProblems.empty())
          << c.what << ": " << report.catalogueProblems[0].Text();
      continue;
    }
    // Exactly one problem is expected, stricter than the map cases above: a single bad value must
    // not be reported under several fields.
    ASSERT_EQ(report.catalogueProblems.size(), 1u) << c.what;
    EXPECT_EQ(report.catalogueProblems[0].field, c.field) << c.what;
    EXPECT_EQ(report.catalogueProblems[0].file, catalogue().file) << c.what;
  }
}

// Fills the report by hand instead of estimating maps, so each figure can be put just where a case
// needs it. No catalogue is used, hence no fixture.
TEST(PacingTest, EachThemeRunIsHeldToTheTargets) {
  struct Case {
    const char* what;
    std::vector<double> minutes;  // one theme's maps in order
    double meanWait, longestWait, offline;
    std::string problem;  // empty: on target
    // The last two members have defaults that meet the targets, so a case names them only when it
    // is about them.
    double unlockGain = 1;
    double gift = 1;
  };
  // Each faulty case misses one target and keeps the other figures in range. Growth is a map's
  // minutes over those of the map before: 21 / 15 = 1.4 passes, 16 / 15 = 1.07 is too little and
  // 30 / 15 = 2.00 too much. The maps of 25 and 35 minutes also grow by 1.4, so only the length of
  // the first is wrong.
  const Case cases[] = {
      {"on target", {15, 21, 30}, 20, 60, 30, ""},
      {"a first map too long", {25, 35}, 20, 60, 30, "the first map takes 25.0 min"},
      {"a first map too short", {8, 11}, 20, 60, 30, "the first map takes 8.0 min"},
      {"a map that does not grow", {15, 16}, 20, 60, 30, "takes 1.07 times as long"},
      {"a map that grows too much", {15, 30}, 20, 60, 30, "takes 2.00 times as long"},
      {"too long between purchases", {15}, 75, 90, 30, "every 75.0 s on average"},
      {"a dead stretch", {15}, 20, 200, 30, "the longest stretch with nothing to buy is 200.0 s"},
      {"offline too stingy", {15}, 20, 60, 10, "two hours away pay 10.0 min"},
      {"offline too generous", {15}, 20, 60, 90, "two hours away pay 90.0 min"},
      {"a new line that earns less than the open ones",
       {15},
       20,
       60,
       30,
       "opening a line can drop the income to 80.0 %",
       0.8},
  };
  for (const Case& c : cases) {
    ContentCheckReport report;
    report.themeRuns.emplace_back();
    for (double minutes : c.minutes) {
      MapCheckResult m;
      m.file = "maps/m" + std::to_string(report.maps.size()) + ".json";
      // Marks the estimate as complete, since its minutes stand for a whole map played to the end.
      m.economy.finished = true;
      m.economy.minutes = minutes;
      m.economy.meanWait = c.meanWait;
      m.economy.longestWait = c.longestWait;
      m.economy.offlineMinutes = c.offline;
      m.economy.unlockGain = c.unlockGain;
      m.economy.giftMinutes = c.gift;
      // A run holds indexes into report.maps. The size is taken before the map is added, so it is
      // the index the map is about to get; swapping the two lines would point one past it.
      report.themeRuns.back().push_back(report.maps.size());
      report.maps.push_back(m);
    }
    CheckPacing(report);
    std::string all;
    // Problems are gathered from all maps of the run, as a fault in growth concerns two of them
    // and the case does not say which one carries it.
    for (const auto& m : report.maps) {
      for (const auto& p : m.problems) all += p.Text() + "\n";
    }
    if (c.problem.empty()) {
      EXPECT_TRUE(all.empty()) << c.what << ":\n" << all;
    } else {
      EXPECT_NE(all.find(c.problem), std::string::npos) << c.what << ":\n" << all;
    }
  }
}

// Builds two language files with exactly two gaps and expects exactly two problems, one for each
// language.
TEST_F(EconomyCheckTest, TextsMustExistInEveryLanguage) {
  // The local name hides the fixture's method of the same name, so the call needs this->.
  MapManager& catalogue = this->catalogue();
  // A language folder of its own: English has everything the test catalogue names but one
  // entry, which Vietnamese has; Vietnamese lacks a text an English entry refers to.
  const auto dir = std::filesystem::temp_directory_path() / "snackbar_texts_test";
  std::filesystem::create_directories(dir / "localization");
  Json en = {{"UI", Json::object()}}, vi = {{"UI", Json::object()}};
  // Gives a key the same entry in both languages, with the key itself as its text. The content
  // does not matter, only that the entry exists.
  auto both = [&](const std::string& key) { en["UI"][key] = vi["UI"][key] = key; };
  for (const auto& group : catalogue.mapGroupStats) {
    for (const auto& theme : group.mapGroupThemes) both(theme.mapName);
  }
  for (const auto& m : catalogue.upgradeMerchandises) both(m.info);
  for (const auto& b : catalogue.customBuffStats) both(b.title), both(b.description);
  // The braces refer to another entry of the same language. The English text is the one with the
  // reference, yet Vietnamese must have the word as well.
  en["UI"]["theme_japan"] = "Japan of {@japan_word}";
  en["UI"]["japan_word"] = "the east";
  // Makes sure the word is absent; erasing a key that is not there does nothing.
  vi["UI"].erase("japan_word");
  vi["UI"]["theme_norway"] = "Na Uy";
  // Leaves the key in Vietnamese only. English is the fallback language, so its gap has to be
  // reported even though another language has the text.
  en["UI"].erase("theme_norway");
  std::ofstream(dir / "localization" / "languages.json")
      << R"({"fallback": "en", "languages": [{"code": "en", "name": "English"}, {"code": "vi", "name": "Tiếng Việt"}]})";
  // The stream is a temporary, closed at the end of the statement, so the file is complete on disk
  // before the check reads it.
  std::ofstream(dir / "localization" / "en.json") << en.dump();
  std::ofstream(dir / "localization" / "vi.json") << vi.dump();
  platform::Resources::SetRoot(dir);

  ContentCheckReport report;
  CheckTexts(catalogue, report);
  std::string all;
  for (const auto& p : report.catalogueProblems) all += p.Text() + "\n";
  EXPECT_NE(all.find(".mapName: text 'theme_norway' is missing from localization/en.json"),
            std::string::npos)
      << all;
  EXPECT_NE(all.find("text 'japan_word' is missing from localization/vi.json"), std::string::npos)
      << all;
  // Each problem adds one line, so counting the line ends counts the problems. This catches false
  // reports that the two searches above would miss.
  EXPECT_EQ(std::count(all.begin(), all.end(), '\n'), 2) << all;
  std::filesystem::remove_all(dir);
}

}  // namespace
