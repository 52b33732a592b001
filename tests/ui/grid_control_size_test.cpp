// The list grid layout: rows, anchors, centred last row and the panel's height.

#include <gtest/gtest.h>

#include "platform/game_object.h"
#include "platform/rect_transform.h"
#include "support/engine_fixture.h"
#include "ui/grid_control_size.h"

namespace {

// Rows are kept in items_ in the order they are created, so an index is also the row's place in
// the panel. Each test sets the number of columns and the alignment itself and then calls
// ResetAllItems, which does the layout.
class GridControlSizeTest : public testing_support::EngineTest {
 protected:
  // A 1000-wide window holding the list panel and `items` rows of 200 x 100.
  GridControlSize* MakeGrid(int items) {
    platform::GameObject* window = platform::CreateGameObject("Window");
    auto* windowRect = window->AddComponent<platform::RectTransform>();
    windowRect->SetSizeDelta({1000, 1600});
    platform::GameObject* panel = platform::CreateGameObject("Content", window);
    panel->AddComponent<platform::RectTransform>();
    auto* grid = panel->AddComponent<GridControlSize>();
    // Anchors are fractions of this rectangle's width: an item of 200 in 1000 takes 0.2.
    grid->mainParent = windowRect;
    grid->widthItem = 200;
    grid->heightItem = 100;
    // Rows are therefore 100 + 20 = 120 apart.
    grid->spaceOfRow = 20;
    grid->topDistance = 30;
    grid->botDistance = 10;
    for (int i = 0; i < items; ++i) {
      items_.push_back(
          platform::CreateGameObject("Row", panel)->AddComponent<platform::RectTransform>());
    }
    return grid;
  }
  float Anchor(int i) const { return items_[static_cast<size_t>(i)]->anchorMin().x; }
  // Positions run downwards from the panel's top, so they are negative.
  float Y(int i) const { return items_[static_cast<size_t>(i)]->anchoredPosition().y; }
  float Height(GridControlSize* grid) const {
    return grid->gameObject()->GetComponent<platform::RectTransform>()->size().y;
  }

  std::vector<platform::RectTransform*> items_;
};

TEST_F(GridControlSizeTest, ThreePerRowCentresTheIncompleteLastRow) {
  GridControlSize* grid = MakeGrid(7);
  grid->numberOfItemInRow = 3;
  grid->isAlignmentCenter = true;
  StepFrames(1);
  grid->ResetAllItems();
  // Item centres at 0.1, 0.5 and 0.9 of the width: half an item in from each edge.
  EXPECT_FLOAT_EQ(grid->anchorsLeft, 0.1f);
  // Three columns leave two gaps between 0.1 and 0.9: 0.8 / 2 = 0.4.
  EXPECT_FLOAT_EQ(grid->anchorsSpace, 0.4f);
  for (int i : {0, 3}) EXPECT_FLOAT_EQ(Anchor(i), 0.1f) << i;
  for (int i : {2, 5}) EXPECT_FLOAT_EQ(Anchor(i), 0.9f) << i;
  EXPECT_FLOAT_EQ(Anchor(6), 0.5f) << "the lone item of the last row is centred";
  // Counted from zero: seven items fill rows 0 and 1 and leave one in row 2.
  EXPECT_EQ(grid->lastRow, 2);
  EXPECT_FLOAT_EQ(Y(0), -80);   // -50 - 30
  EXPECT_FLOAT_EQ(Y(6), -320);  // -50 - 2 x 120 - 30
  // Three row steps, less the space after the last row, plus the margins 30 + 10: 380.
  EXPECT_FLOAT_EQ(Height(grid), 3 * 120 - 20 + 40);
}

TEST_F(GridControlSizeTest, HiddenItemsTakeNoPlaceAndAnEmptyListHasNoHeight) {
  GridControlSize* grid = MakeGrid(4);
  grid->numberOfItemInRow = 2;
  grid->isAlignmentCenter = true;
  // The margin comes on top of the half item: 0.1 + 0.05 = 0.15 on the left, mirrored to 0.85 on
  // the right.
  grid->marginAnchor = 0.05f;
  StepFrames(1);
  // With item 0 hidden, item 1 takes the first place and item 3 falls alone into the second row.
  items_[0]->gameObject()->SetActive(false);
  grid->ResetAllItems();
  EXPECT_FLOAT_EQ(Anchor(1), 0.15f);
  EXPECT_FLOAT_EQ(Anchor(2), 0.85f);
  EXPECT_FLOAT_EQ(Anchor(3), 0.5f) << "row 1 holds one item, centred";
  EXPECT_FLOAT_EQ(Y(3), -200);
  EXPECT_FLOAT_EQ(Height(grid), 2 * 120 - 20 + 40);

  for (auto* item : items_) item->gameObject()->SetActive(false);
  grid->ResetAllItems();
  // An empty list drops its margins too; otherwise the height would be 40.
  EXPECT_FLOAT_EQ(Height(grid), 0);
}

TEST_F(GridControlSizeTest, OneColumnSitsOnTheCentreLine) {
  GridControlSize* grid = MakeGrid(2);
  // A single column has no gap to divide the width by, and it is centred here without
  // isAlignmentCenter being set.
  grid->numberOfItemInRow = 1;
  StepFrames(1);
  grid->ResetAllItems();
  EXPECT_FLOAT_EQ(Anchor(0), 0.5f);
  EXPECT_FLOAT_EQ(Anchor(1), 0.5f);
  EXPECT_FLOAT_EQ(Y(1), -200);
}

}  // namespace
