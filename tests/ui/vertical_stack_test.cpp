// Rows of a stack close up around the hidden ones and open again when they come back.

#include <gtest/gtest.h>

#include <vector>

#include "platform/ui_builder.h"
#include "support/graphics_fixture.h"
#include "ui/vertical_stack.h"

namespace {

namespace ui = platform::ui;

class VerticalStackTest : public testing_support::GraphicsTest {};

TEST_F(VerticalStackTest, ShownRowsStackFromTheTopWithoutGaps) {
  platform::GameObject* canvas = ui::ScreenCanvas("Canvas");
  platform::GameObject* column =
      ui::Place(ui::Object("Column", canvas), {0, 1}, {0, 0}, {200, 400});
  auto* stack = column->AddComponent<VerticalStack>();
  stack->spacing = 10;
  std::vector<platform::RectTransform*> rows;
  for (float height : {50.f, 60.f, 70.f}) {
    rows.push_back(ui::Rect(ui::Place(ui::Object("Row", column), {0, 1}, {0, 0}, {200, height})));
  }
  // Positions are read only after a frame has been stepped. Offsets count down from the top, so y
  // is minus the heights and spacings above: 50 + 10 = 60 for row 1, and 60 + 60 + 10 = 130 for
  // row 2.
  StepFrames(1);
  EXPECT_FLOAT_EQ(rows[1]->anchoredPosition().y, -60);
  EXPECT_FLOAT_EQ(rows[2]->anchoredPosition().y, -130);

  rows[1]->gameObject()->SetActive(false);
  StepFrames(1);
  // A hidden row gives up its height and its spacing, which leaves 50 + 10 above row 2.
  EXPECT_FLOAT_EQ(rows[2]->anchoredPosition().y, -60);
  rows[0]->gameObject()->SetActive(false);
  StepFrames(1);
  EXPECT_FLOAT_EQ(rows[2]->anchoredPosition().y, 0);
  rows[1]->gameObject()->SetActive(true);
  StepFrames(1);
  EXPECT_FLOAT_EQ(rows[1]->anchoredPosition().y, 0);
  // Row 0 is still hidden, so only row 1 and one spacing count: 60 + 10.
  EXPECT_FLOAT_EQ(rows[2]->anchoredPosition().y, -70);
}

}  // namespace
