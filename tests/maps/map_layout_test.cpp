/*
 * Loads single layouts and checks what the parser makes of them: which zone and character types it
 * creates, how names become pointers, which values stand in for omitted fields and how gold
 * amounts are split. Most tests read town_0; town_3 serves as the sparse layout that leaves parts
 * out. The catalogue itself is not asked for here.
 */
#include <gtest/gtest.h>

#include "catalogue_fixture.h"
#include "maps/map_stats.h"

namespace {

// The caller owns the returned map. Zones, machines and staff reached through it are plain
// pointers into it, so `map` has to outlive them in each test.
std::unique_ptr<MapStats> LoadTown0() {
  platform::Resources::SetRoot(maps_test::ContentRoot());
  return MapStats::Load("maps/town_0");
}

}  // namespace

class MapLayoutTest : public maps_test::CatalogueTest {};

TEST_F(MapLayoutTest, ZonesKeepTheirKindsOrderAndGaps) {
  auto map = LoadTown0();
  ASSERT_EQ(map->zoneBaseStats.size(), 5u);
  EXPECT_NE(dynamic_cast<ZoneOrderStats*>(map->zoneBaseStats[0].get()), nullptr);
  EXPECT_NE(dynamic_cast<ZoneMakeStats*>(map->zoneBaseStats[1].get()), nullptr);
  // Dropping the null would shift the later zones and with them the indices used in error paths.
  // Code that walks the list must therefore expect null entries.
  EXPECT_EQ(map->zoneBaseStats[2], nullptr) << "an empty zone entry stays in its place";
  EXPECT_NE(dynamic_cast<ZoneMakeIndirStats*>(map->zoneBaseStats[3].get()), nullptr);
  EXPECT_EQ(map->GetZone<ZoneConveyorStats>(), map->zoneBaseStats[4].get());
  EXPECT_EQ(map->GetZone<ZoneMakeStats>()->name, "Kitchen");

  // A character of the wrong kind for its zone is kept; the load skips it.
  const auto& kitchen = map->GetZone<ZoneMakeStats>()->customBaseStats;
  ASSERT_EQ(kitchen.size(), 4u);
  const auto* cook = dynamic_cast<const CustomStaffStats*>(kitchen[0].get());
  ASSERT_NE(cook, nullptr);
  EXPECT_TRUE(cook->isUnlock && cook->isMain);
  EXPECT_NE(dynamic_cast<const CustomStaffPartTimeStats*>(kitchen[2].get()), nullptr);
  EXPECT_NE(dynamic_cast<const CustomGuestStats*>(kitchen[3].get()), nullptr);
}

// The layout names the machine by text and loading turns that into a pointer. The address
// comparison shows that it is the zone's own machine entry and not a copy.
TEST_F(MapLayoutTest, ConveyorStaffPointAtTheMachineTheyServe) {
  auto map = LoadTown0();
  const ZoneConveyorStats* belt = map->GetZone<ZoneConveyorStats>();
  const auto* staff = dynamic_cast<const CustomStaffConveyorStats*>(belt->customBaseStats[0].get());
  ASSERT_NE(staff, nullptr);
  EXPECT_EQ(staff->myMachine, &belt->productMachineLevelStats[0].productMachineStats[0]);
  EXPECT_EQ(staff->bTransform.position, (platform::Vector3{11, 12, 0}));
}

// Mixes values written in the layout with ones filled in by the parser, so a changed default shows
// up here.
TEST_F(MapLayoutTest, OptionalFieldsTakeTheirDefaults) {
  auto map = LoadTown0();
  const ZoneOrderStats* counter = map->GetZone<ZoneOrderStats>();
  const OrderPosGroupStats& table = counter->orderPosGroupStats[0];
  EXPECT_EQ(table.orderPosStats[1].name, "Table 1 seat 1");
  EXPECT_EQ(table.orderPosStats[1].orderPosFace, Face::DOWN);
  EXPECT_FALSE(table.orderPosStats[1].isUnlock);
  EXPECT_EQ(table.chairBody.body.localScale, platform::Vector3::one());
  EXPECT_EQ(table.chairBody.body.localPosition, (platform::Vector3{0, 0.4f, 0}));

  // skinScale keeps z at 0 whatever is written.
  EXPECT_EQ(counter->customBaseStats[0]->skinScale, (platform::Vector3{0.8f, 0.8f, 0}));
  EXPECT_EQ(counter->customBaseStats[1]->skinScale, (platform::Vector3{1, 1, 0}));

  const ProductMachineLevelStats& drinks =
      map->GetZone<ZoneMakeIndirStats>()->productMachineLevelStats[0];
  EXPECT_TRUE(drinks.hasUseBox) << "a product line draws its body unless told not to";
  // The line and each of its machines have separate hasUseBox flags, so the line being true does
  // not carry over to the machine.
  EXPECT_FALSE(drinks.productMachineStats[0].hasUseBox);
  EXPECT_EQ(drinks.popupMode, ProductMachinePopupMode::CENTER);
  EXPECT_EQ(drinks.productMachineStats[0].particleType, ParticleType::WATER);

  // A map that leaves the camera out still frames 11 units wide.
  auto small = MapStats::Load("maps/town_3");
  // The 12 in town_0 shows that a written size is read; the 11 here is the fallback. The collider
  // list and the belt also come out empty without an error when the layout omits them.
  EXPECT_FLOAT_EQ(small->cameraStats.sizeBase, 11.f);
  EXPECT_FLOAT_EQ(map->cameraStats.sizeBase, 12.f);
  EXPECT_TRUE(small->colliderStats.empty());
  EXPECT_EQ(small->conveyorManagerStats.maxGenerator, 0);
}

// Amounts are kept in groups of three digits, lowest first. 2.5e12 is 2 * 10^12 + 500 * 10^9, so
// three zero groups come before 500 and 2; {200, 1} is 1200 and {0, 500, 2} is 2,500,000.
TEST_F(MapLayoutTest, GoldAmountsReadAsNumbers) {
  auto map = LoadTown0();
  // 2.5e12 keeps its top two groups; a list is taken group by group.
  EXPECT_EQ(map->upgradeElmentsList[4]->GoldCost().listData, (std::vector<float>{0, 0, 0, 500, 2}));
  EXPECT_EQ(map->upgradeElmentsList[4]->GoldCost().DisplayNumber(), "2.5d");
  EXPECT_EQ(map->upgradeElmentsList[5]->GoldCost().listData, (std::vector<float>{0, 500, 2}));
  EXPECT_EQ(map->upgradeElmentsList[1]->GoldCost().listData, (std::vector<float>{200, 1}));
}
