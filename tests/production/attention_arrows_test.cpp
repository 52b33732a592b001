// Which lines point an arrow at themselves: only the few best affordable steps, a line to open
// first, then the priciest levels.

#include "production/attention_arrows.h"

#include <gtest/gtest.h>

#include "data/level_data.h"
#include "platform/image.h"
#include "production_fixture.h"

namespace {

using Flags = std::vector<bool>;

TEST(ArrowsShownTest, PointsAtTheFewBestAffordableSteps) {
  const ArrowCandidate none{};
  const ArrowCandidate cheap{true, false, 10};
  const ArrowCandidate dear{true, false, 500};
  const ArrowCandidate middle{true, false, 80};
  const ArrowCandidate opening{true, true, 5};
  const ArrowCandidate unaffordableOpening{false, true, 1e9};
  struct Case {
    const char* what;
    std::vector<ArrowCandidate> lines;
    Flags shown;
  };
  const Case cases[] = {
      {"no lines", {}, {}},
      {"nothing affordable", {none, unaffordableOpening}, {false, false}},
      {"one affordable line", {none, cheap}, {false, true}},
      {"two affordable lines both point", {cheap, dear}, {true, true}},
      {"of many, the two priciest",
       {cheap, dear, none, middle, cheap},
       {false, true, false, true, false}},
      {"a line to open beats any level", {dear, middle, opening}, {true, false, true}},
      {"an opening not paid for is no step",
       {cheap, unaffordableOpening, middle},
       {true, false, true}},
      {"equal prices keep the earlier lines", {cheap, cheap, cheap}, {true, true, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ArrowsShown(c.lines), c.shown);
  }
  EXPECT_EQ(ArrowsShown({cheap, dear, middle}, 1), (Flags{false, true, false}));
}

class LineArrowsTest : public production_test::ProductionTest {
 protected:
  // The fixture map's three lines, started and open.
  std::vector<ProductMachineLevel*> OpenLines() {
    map_ = &BindMap("maps/town_0", 1);
    std::vector<ProductMachineLevel*> lines = SpawnLines(*map_, &zone_);
    StartGame();
    for (ProductMachineLevel* line : lines) line->productMachineData->SetLevel(0);
    return lines;
  }

  MapStats* map_ = nullptr;
  production_test::RecordingZone zone_;
};

// The fixture map's three lines, all open and all affordable at once.
TEST_F(LineArrowsTest, OnlyTheBestLinesOfTheMapShowTheirArrow) {
  std::vector<ProductMachineLevel*> lines = OpenLines();
  ASSERT_EQ(lines.size(), 3u);
  MapStats& map = *map_;
  auto arrows = [&] {
    Flags shown;
    for (ProductMachineLevel* line : lines)
      shown.push_back(line->arrowUp->gameObject()->activeSelf());
    return shown;
  };
  map.levelData->gold.SetupData(1e9);
  Raise(EventNameType::GOLD_CHANGE);
  size_t cheapest = 0;
  for (size_t i = 1; i < lines.size(); ++i) {
    if (lines[i]->GetUpgradePrice()->Compare(*lines[cheapest]->GetUpgradePrice()) < 0) cheapest = i;
  }
  Flags expected(3, true);
  expected[cheapest] = false;
  EXPECT_EQ(arrows(), expected) << "three lines affordable, the cheapest goes without";
  // Gold for the cheapest level only: its arrow comes back, the others go.
  map.levelData->gold = *lines[cheapest]->GetUpgradePrice();
  Raise(EventNameType::GOLD_CHANGE);
  Flags alone(3, false);
  alone[cheapest] = true;
  EXPECT_EQ(arrows(), alone);
}

// A line at its top level whose stars lag behind (a built-out start's record) has no step to
// take: it points no arrow however rich the map, and leaves the best two to the others.
TEST_F(LineArrowsTest, ALineAtItsTopLevelWithStarsToComePointsNoArrow) {
  std::vector<ProductMachineLevel*> lines = OpenLines();
  ASSERT_EQ(lines.size(), 3u);
  MapStats& map = *map_;
  ProductMachineLevel* top = lines[0];
  ASSERT_GT(top->productStats->productMaxStar, 0);
  top->productMachineData->SetExp(top->productStats->MaxLevel());
  map.levelData->gold.SetupData(1e9);
  Raise(EventNameType::GOLD_CHANGE);
  EXPECT_FALSE(top->arrowUp->gameObject()->activeSelf());
  EXPECT_TRUE(lines[1]->arrowUp->gameObject()->activeSelf());
  EXPECT_TRUE(lines[2]->arrowUp->gameObject()->activeSelf());
}

}  // namespace
