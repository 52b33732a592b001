// Spawning the floor from configuration: what each generator copies, and a template that does
// not build what the catalogue spawns it as.

#include <gtest/gtest.h>

#include "floor/floor_fixture.h"
#include "maps/game_layer_update.h"
#include "platform/skeleton_animation.h"
#include "platform/sprite_renderer.h"

namespace floor_test {
namespace {

// Spawns floor objects from configuration and checks what came out: positions and the cells they
// block, drawing order, and the characters' zones and homes. The game is never started here, so
// the zones know their characters but offer none as free. Each test loads the diner itself,
// because the last one swaps the guest template and spawns a single guest without a map.
class FloorGeneratorsTest : public FloorTest {};

TEST_F(FloorGeneratorsTest, PositionsAreConfiguredPlacedAndBlockTheirCells) {
  LoadDiner();
  // seats_ holds single positions only; seats at a table are reached through groups_.
  OrderPos* second = seats_[1];
  EXPECT_EQ(second->gameObject()->name(), "Seat 2");
  EXPECT_EQ(second->faceTarget, FaceTarget::LEFT);
  EXPECT_FALSE(second->IsGroup());
  EXPECT_TRUE(groups_[0]->orderPos[0]->IsGroup());
  EXPECT_TRUE(groups_[0]->orderPos[0]->IsInfoMerge());
  EXPECT_FALSE(seats_[3]->IsUnLock());
  // Guest point 0.7 below the seat, staff point 0.7 above: the cells either side.
  EXPECT_EQ(second->GetOrderPos(), Grid::Instance().GetGridObjectXY(5, 4));
  // The seat is at height 5, so the guest point is 5 - 0.7 = 4.3, which belongs to cell 4. The
  // walk's end keeps the exact height instead of the cell's centre.
  EXPECT_FLOAT_EQ(second->GetOrderPos()->endPos.y, 4.3f);
  // 5 + 0.7 = 5.7 lies nearest to 6, so staff serve from the cell above.
  EXPECT_EQ(second->GetRequestOrderPos(), Grid::Instance().GetGridObjectXY(5, 6));
  EXPECT_TRUE(Grid::Instance().GetGridObjectXY(5, 5)->IsCollider);
  EXPECT_FALSE(Grid::Instance().GetGridObjectXY(4, 2)->IsCollider) << "a group blocks no cell";
  EXPECT_TRUE(Grid::Instance().GetGridObjectXY(3, 2)->IsCollider) << "its seats do";
  EXPECT_TRUE(Grid::Instance().GetGridObjectXY(8, 10)->IsCollider) << "pass table";
  EXPECT_EQ(zoneOrder_->OrderPosList().size(), 6u);
  EXPECT_EQ(zoneIndir_->orderTablePosList.size(), 2u);
}

// Furniture is drawn in the depth order of its height, like the people among it: tables,
// single seats and machines at their height, a bench behind the guests seated on it.
TEST_F(FloorGeneratorsTest, FurnitureTakesTheDepthOrderOfItsHeight) {
  LoadDiner();
  // A frame runs before the orders are read, so that what the new components set in it is in
  // place.
  StepFrames(1);
  auto order = [](platform::GameObject* o) {
    return o->GetComponent<platform::SpriteRenderer>()->sortingOrder;
  };
  // Uses the game's own height rule instead of fixed numbers, so the test holds if the map moves
  // its furniture.
  auto depth = [](platform::GameObject* o) {
    return GameLayerUpdate::GetLayerFormY(o->transform().position().y);
  };
  OrderPosGroup* table = groups_[0];
  EXPECT_EQ(order(table->gameObject()), depth(table->gameObject()));
  OrderPos* seat = table->orderPos[0];
  // A seated guest is drawn at the order of its guest point plus the 3 that guests have over
  // staff.
  const int seated = GameLayerUpdate::GetLayerFormY(seat->GetOrderPos()->endPos.y) + 3;
  EXPECT_LT(order(table->chair), seated) << "the bench is behind its guests";
  EXPECT_FALSE(seat->GetComponent<platform::SpriteRenderer>()->enabled()) << "no stool at a table";
  OrderPos* single = seats_[1];
  EXPECT_TRUE(single->GetComponent<platform::SpriteRenderer>()->enabled());
  EXPECT_EQ(order(single->gameObject()), depth(single->gameObject()));
  ProductMachine* machine = registry_->machineLevels[0]->productMachines[0];
  EXPECT_EQ(order(machine->gameObject()), depth(machine->gameObject()));
}

TEST_F(FloorGeneratorsTest, CharactersStartOnTheirHomeCellsInTheirZones) {
  LoadDiner();
  EXPECT_EQ(zoneOrder_->CustomBases().size(), 6u);
  EXPECT_EQ(zoneMake_->CustomBases().size(), 4u);  // three waiters and the helper
  CustomStaffNormal* chef = Staff("Chef");
  // The chef belongs to the back zone and so isn't among the four counted above.
  EXPECT_EQ(chef->myZone, zoneIndir_);
  EXPECT_EQ(chef->customId, 3);
  EXPECT_TRUE(chef->IsUnlock());
  EXPECT_FALSE(Staff("Waiter 3")->IsUnlock());
  EXPECT_FLOAT_EQ(chef->gameObject()->transform().position().x, 10.f);
  EXPECT_FLOAT_EQ(guests_[2]->gameObject()->transform().position().x, 2.f);
  EXPECT_FLOAT_EQ(guests_[2]->outPos.x, 11.f);
  EXPECT_TRUE(guests_[0]->skeletonAnimation->valid()) << "its look was built";
  EXPECT_TRUE(zoneMake_->CustomAvailables().empty()) << "nobody is free before the game starts";
}

TEST_F(FloorGeneratorsTest, ATemplateThatBuildsNoGuestIsAConfigurationError) {
  // Registered after SetUp has put in the floor templates, so it takes the guest template's place.
  // The next test's SetUp registers them again.
  platform::Templates::Register(kGuestTemplate, [](platform::GameObject* parent) {
    return platform::CreateGameObject("Not a guest", parent);
  });
  CustomGuestStats stats;
  stats.name = "Guest";
  try {
    GenerateGuest(stats, *zoneOrder_);
    // Reached only if nothing was thrown. The error is caught by hand because its text matters: it
    // has to name the configuration file, the part that is lacking and the guest concerned.
    FAIL() << "no error";
  } catch (const platform::ContentError& error) {
    const std::string what = error.what();
    EXPECT_NE(what.find("map_manager.json"), std::string::npos) << what;
    EXPECT_NE(what.find("body"), std::string::npos) << what;
    EXPECT_NE(what.find("'Guest'"), std::string::npos) << what;
  }
}

}  // namespace
}  // namespace floor_test
