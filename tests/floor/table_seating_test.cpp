// Guests at a table: each sits on its own seat's standing point, so a table's guests keep the
// spacing of its seats, also when two seats' points lie in one floor cell.

#include <gtest/gtest.h>

#include <string>

#include "floor/floor_fixture.h"

namespace floor_test {
namespace {

struct TableCase {
  std::string name;
  platform::Vector3 first, second;  // the two seats' standing points, world
};

class TableSeatingTest : public FloorTest, public ::testing::WithParamInterface<TableCase> {};

TEST_P(TableSeatingTest, EveryGuestSitsAtItsOwnSeatWithTheSeatsSpacing) {
  const TableCase& c = GetParam();
  LoadDiner();
  levelData_->UnboxGroup(0);
  StartGame();
  zoneOrder_->availableOrderPosList.clear();  // the zone sends nobody: the test does
  OrderPosGroup* table = groups_[0];
  ASSERT_EQ(table->orderPos.size(), 2u);
  table->orderPos[0]->orderPos->transform().SetPosition(c.first);
  table->orderPos[1]->orderPos->transform().SetPosition(c.second);

  // Both are sent in one frame, so the second asks for its point before the first arrives.
  CustomGuest* a = guests_[0];
  CustomGuest* b = guests_[1];
  a->DoOrder(table->orderPos[0], zoneOrder_);
  b->DoOrder(table->orderPos[1], zoneOrder_);
  for (int i = 0; i < 600 && (a->IsMoving() || b->IsMoving()); ++i) StepFrames(1);
  ASSERT_FALSE(a->IsMoving() || b->IsMoving()) << "the guests never sat down";

  const platform::Vector3 atA = a->gameObject()->transform().position();
  const platform::Vector3 atB = b->gameObject()->transform().position();
  EXPECT_NEAR(atA.x, c.first.x, 1e-4f);
  EXPECT_NEAR(atA.y, c.first.y, 1e-4f);
  EXPECT_NEAR(atB.x, c.second.x, 1e-4f);
  EXPECT_NEAR(atB.y, c.second.y, 1e-4f);
  EXPECT_NEAR(platform::Vector3::Distance(atA, atB), platform::Vector3::Distance(c.first, c.second),
              1e-4f)
      << "the guests keep the seats' spacing";
}

INSTANTIATE_TEST_SUITE_P(
    Seats, TableSeatingTest,
    ::testing::Values(
        // A seat a cell: the shipped tables.
        TableCase{"OneCellApart", {3.f, 1.f, 0.f}, {4.f, 1.f, 0.f}},

        // Two seats' points in the one cell (4, 1), half a cell apart.
        TableCase{"InOneCell", {3.8f, 1.2f, 0.f}, {4.3f, 1.2f, 0.f}}),
    [](const ::testing::TestParamInfo<TableCase>& info) { return info.param.name; });

}  // namespace
}  // namespace floor_test
