// Product curves and the product content format.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "maps/catalogue_fixture.h"
#include "maps/graph.h"
#include "maps/product_stats.h"
#include "support/content_error_matcher.h"
#include "support/engine_fixture.h"

namespace {

using platform::Json;
using Pointer = Json::json_pointer;
using testing::HasSubstr;
using testing_support::ThrowsContentError;

// Wraps a plain amount so that curve results can be compared as whole Number values.
Number Gold(int amount) {
  Number n;
  n.SetupData(amount);
  return n;
}

Segments Segment(int startLevel, int endLevel, int startValue, int endValue,
                 platform::AnimationCurve curve) {
  Segments s;
  s.startLevel = startLevel;
  s.endLevel = endLevel;
  s.startValue = Gold(startValue);
  s.endValue = Gold(endValue);
  s.curve = std::move(curve);
  return s;
}

class GraphTest : public testing_support::EngineTest {};

// Level 6 lies at (6 - 1) / (11 - 1) = 0.5, so its value is 10 + 0.5 * 100 = 60. Both end levels
// belong to the segment and give its end values exactly. The power step multiplies by 2 to the
// given power: 60 * 8 = 480.
TEST_F(GraphTest, ALinearSegmentIsAStraightLineBetweenItsEnds) {
  Graph graph;
  graph.segments.push_back(Segment(1, 11, 10, 110, platform::AnimationCurve::Linear(0, 0, 1, 1)));
  EXPECT_FLOAT_EQ(graph.segments[0].GetKey(6), 0.5f);
  EXPECT_EQ(*graph.Calculator(6, true), Gold(60));
  EXPECT_EQ(*graph.Calculator(1, true), Gold(10));
  EXPECT_EQ(*graph.Calculator(11, true), Gold(110));
  EXPECT_EQ(*graph.CalculatorStepPow(6, 3), Gold(480));
}

TEST_F(GraphTest, TheCurveShapesTheSegmentAndRoundingIsTheCallersChoice) {
  Graph graph;
  // Flat at both ends: 3s^2 - 2s^3 of the range, so a quarter of the way is 0.15625.
  graph.segments.push_back(Segment(0, 4, 10, 110, platform::AnimationCurve::EaseInOut(0, 0, 1, 1)));
  // Shares level 4 with the segment before it and falls from 500 to 100, which sets up both checks
  // at the end of the case.
  graph.segments.push_back(Segment(4, 8, 500, 100, platform::AnimationCurve::Linear(0, 0, 1, 1)));
  const Number unrounded = *graph.Calculator(1, false);
  ASSERT_EQ(unrounded.listData.size(), 1u);
  // 10 + 0.15625 * 100 = 25.625; with rounding on, the fraction is cut off and 25 remains.
  EXPECT_FLOAT_EQ(unrounded.listData[0], 25.625f);
  EXPECT_EQ(*graph.Calculator(1, true), Gold(25));
  // The first segment holding a level wins; a falling segment has no range.
  EXPECT_EQ(graph.GetSegment(4), 0);
  // Level 6 is halfway along, where a falling line would give 300. The range counts as zero, so
  // the start value of 500 holds throughout.
  EXPECT_EQ(*graph.Calculator(6, true), Gold(500));
  // The distance from the segment's start value: 650 - 500 = 150.
  EXPECT_EQ(graph.segments[1].GetValueFromStart(Gold(650)), Gold(150));
}

// A level above or below the segments yields index -1 and an empty optional, so callers must test
// the result before using it. The missing level is also logged.
TEST_F(GraphTest, ALevelOutsideEverySegmentHasNoValue) {
  Graph graph;
  graph.segments.push_back(Segment(1, 5, 1, 5, platform::AnimationCurve::Linear(0, 0, 1, 1)));
  EXPECT_EQ(graph.GetSegment(6), -1);
  EXPECT_FALSE(graph.Calculator(6, true).has_value());
  EXPECT_FALSE(graph.CalculatorStepPow(0, 2).has_value());
  EXPECT_TRUE(LogContains("Khong co khoang nao chua level: 6"));
}

class ProductContentTest : public maps_test::CatalogueTest {
 protected:
  // Returns the raw JSON, so that a case can damage one field before the loader's checks see it.
  static Json Read(const std::string& file) {
    std::ifstream in(maps_test::ContentRoot() / file);
    return Json::parse(in);
  }
};

TEST_F(ProductContentTest, AProductReadsEveryField) {
  auto burger = ProductStats::Load("products/lv1_m1");
  EXPECT_EQ(burger->productType, MachineProductType::LV1_M1);
  EXPECT_EQ(burger->productName, "product_burger");
  EXPECT_EQ(burger->productIcon, "burger");
  EXPECT_EQ(burger->productMaxRandomOrder, 3);
  EXPECT_EQ(burger->ProductMaxLevel(), 2);
  EXPECT_FLOAT_EQ(burger->cooldownMake, 2.5f);
  EXPECT_FLOAT_EQ(burger->alphaRandomReward, 1.5f);
  EXPECT_FLOAT_EQ(burger->alphaOfflineReward, 0.5f);
  EXPECT_EQ(burger->MaxLevel(), 25);
  EXPECT_EQ(burger->goldNewOpen, Gold(0));
  // A second product with a price other than zero, because a 0 alone would not show that the field
  // is read.
  EXPECT_EQ(ProductStats::Load("products/lv3_m1")->goldNewOpen, Gold(2000));
}

// The line keeps the name written in the layout and also holds the loaded product, so both are
// compared.
TEST_F(ProductContentTest, ALineResolvesItsProductByName) {
  const MapStats& map = *catalogue().Maps().at("maps/town_0");
  const auto& kitchen = *ProductLinesOf(map.zoneBaseStats[1].get());
  EXPECT_EQ(kitchen[0].productStatsName, "products/lv1_m1");
  EXPECT_EQ(kitchen[0].productStats->productType, MachineProductType::LV1_M1);
}

// Each case breaks one field of a product that otherwise loads, then expects an error with the
// file, the path of the field and a telling part of the message.
TEST_F(ProductContentTest, ErrorsNameTheFileAndTheField) {
  struct Case {
    const char* what;
    std::function<void(Json&)> breakIt;
    std::string field;
    std::string problemPart;
  };
  // Segments must cover the levels without a hole, and the error names the first level left out.
  // Starting the second revenue segment at 13 uncovers level 12; ending the upgrade prices at 20
  // uncovers 21, as this product goes up to level 25. A segment must also end above the level it
  // starts on.
  const Case cases[] = {
      {"no product", [](Json& j) { j["productType"] = -1; }, "productType", "from 0 to 27"},
      {"no revenue curve", [](Json& j) { j.erase("productCostGraph"); }, "productCostGraph",
       "missing"},
      {"empty curve", [](Json& j) { j[Pointer("/productCostGraph/segments")] = Json::array(); },
       "productCostGraph.segments", "at least one"},
      {"one-level segment",
       [](Json& j) { j[Pointer("/upgradeCostGraph/segments/0/endLevel")] = 1; },
       "upgradeCostGraph.segments[0].endLevel", "above startLevel"},
      {"gap between segments",
       [](Json& j) { j[Pointer("/productCostGraph/segments/1/startLevel")] = 13; },
       "productCostGraph.segments", "level 12"},
      {"prices stop short of the last level",
       [](Json& j) { j[Pointer("/upgradeCostGraph/segments/0/endLevel")] = 20; },
       "upgradeCostGraph.segments", "level 21"},
      {"negative price", [](Json& j) { j["goldNewOpen"] = -1; }, "goldNewOpen", "from 0 up"},
      {"curve keys out of order",
       [](Json& j) { j[Pointer("/productCostGraph/segments/1/curve/1/time")] = -1; },
       "productCostGraph.segments[1].curve", "time order"},
  };
  const Json good = Read("products/lv1_m1.json");
  for (const Case& c : cases) {
    // A fresh copy for every case, so that one breakage does not carry over into the next.
    Json broken = good;
    c.breakIt(broken);
    // The call is wrapped in a lambda because the matcher has to run it itself to catch the
    // exception.
    EXPECT_THAT([&] { ProductStats::FromJson(broken, "products/lv1_m1.json"); },
                ThrowsContentError("products/lv1_m1.json", c.field, HasSubstr(c.problemPart)))
        << c.what;
  }
}

// The error points to the line in the map layout that holds the wrong name, since that is where it
// has to be corrected, and the message gives the product file that was looked for.
TEST_F(ProductContentTest, AMapNamingAMissingProductFailsAtTheLine) {
  Json layout = Read("maps/town_0.json");
  layout[Pointer("/zoneBaseStats/1/productMachineLevelStats/0/productStats")] = "products/nope";
  EXPECT_THAT([&] { MapStats::FromJson(layout, "maps/town_0.json"); },
              ThrowsContentError("maps/town_0.json",
                                 "zoneBaseStats[1].productMachineLevelStats[0].productStats",
                                 HasSubstr("products/nope.json")));
}

// Two thresholds are given where the burger needs three. The error is reported against the product
// and its productMaxStar, although it was the catalogue that was changed.
TEST_F(ProductContentTest, TheCatalogueNeedsAStarThresholdForEveryStarAProductReaches) {
  Json catalogue = Read("map_manager.json");
  catalogue["productLevels"] = Json::array({Json{{"maxExp", 10}}, Json{{"maxExp", 25}}});
  EXPECT_THAT([&] { MapManager::FromJson(catalogue, "map_manager.json"); },
              ThrowsContentError("products/lv1_m1.json", "productMaxStar", HasSubstr("needs 3")));
}

}  // namespace
