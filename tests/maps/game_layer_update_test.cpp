// Depth layering: the order from the world height, and how an object and its child layers
// get theirs.

#include <gtest/gtest.h>

#include "maps/game_layer_update.h"
#include "platform/canvas.h"
#include "platform/sprite_renderer.h"
#include "support/graphics_fixture.h"

namespace {

// The order is 5000 minus 20 times the height, with the product cut towards zero. 0.049 gives
// 0.98, cut to 0, so 5000; -1.26 gives -25.2, cut to -25, so 5025 and not 5026.
TEST(GameLayerUpdateTest, OrderFallsTwentyPerUnitOfHeight) {
  struct Case {
    float y;
    int order;
  };
  const Case cases[] = {{0, 5000},      {2.5f, 4950},   {-1.26f, 5025}, {1, 4980},
                        {0.049f, 5000}, {-0.05f, 5001}, {100, 3000}};
  for (const Case& c : cases) EXPECT_EQ(GameLayerUpdate::GetLayerFormY(c.y), c.order) << c.y;
}

class GameLayerUpdateSceneTest : public testing_support::GraphicsTest {};

// Height 1 gives a base of 4980. The object adds its deltaOrder of 3 and gets 4983, while the
// children ignore deltaOrder and take base + 1 + index: 4981 for the icon and 4982 for the label.
TEST_F(GameLayerUpdateSceneTest, ObjectAndChildLayersTakeOrdersFromItsHeight) {
  platform::GameObject* machine = platform::CreateGameObject("Machine");
  machine->transform().SetPosition({3, 1, 0});
  auto* renderer = machine->AddComponent<platform::SpriteRenderer>();
  platform::GameObject* icon = platform::CreateGameObject("Icon", machine);
  auto* iconRenderer = icon->AddComponent<platform::SpriteRenderer>();
  platform::GameObject* label = platform::CreateGameObject("Label", machine);
  auto* labelCanvas = label->AddComponent<platform::Canvas>();
  labelCanvas->renderMode = platform::RenderMode::WorldSpace;
  label->AddComponent<platform::SpriteRenderer>();  // the canvas wins over a renderer
  auto* layer = machine->AddComponent<GameLayerUpdate>();
  layer->deltaOrder = 3;
  layer->childLayers = {icon, label};
  StepFrames(1);
  EXPECT_EQ(renderer->sortingOrder, 4983);
  EXPECT_EQ(iconRenderer->sortingOrder, 4981);
  EXPECT_EQ(labelCanvas->sortingOrder, 4982);
  // Still at 0: once a child's canvas has taken the order, its renderer is left alone.
  EXPECT_EQ(label->GetComponent<platform::SpriteRenderer>()->sortingOrder, 0);
}

// Height -2 gives 5000 + 40 = 5040, written to the object's own canvas. The tip need not be a
// child in the scene; being listed in childLayers is enough.
TEST_F(GameLayerUpdateSceneTest, ChildOffsetAndCanvasOnTheObjectItself) {
  platform::GameObject* table = platform::CreateGameObject("Table");
  table->transform().SetPosition({0, -2, 0});
  auto* canvas = table->AddComponent<platform::Canvas>();
  canvas->renderMode = platform::RenderMode::WorldSpace;
  platform::GameObject* tip = platform::CreateGameObject("Tip");
  auto* tipRenderer = tip->AddComponent<platform::SpriteRenderer>();
  platform::GameObject* none = platform::CreateGameObject("Nothing");
  auto* layer = table->AddComponent<GameLayerUpdate>();
  layer->startChildAddLayer = 10;
  layer->childLayers = {none, tip};  // an entry without canvas or renderer is passed over
  StepFrames(1);
  EXPECT_EQ(canvas->sortingOrder, 5040);
  // The skipped entry still uses up its index, so the tip at index 1 gets 1 + 1, plus the 10 of
  // startChildAddLayer: 5052.
  EXPECT_EQ(tipRenderer->sortingOrder, 5040 + 2 + 10);
}

TEST_F(GameLayerUpdateSceneTest, LowerOnTheMapDrawsInFront) {
  // Two guests crossing a machine's height: the one below is in front, the one above behind.
  auto make = [](float y) {
    platform::GameObject* o = platform::CreateGameObject("Thing");
    o->transform().SetPosition({0, y, 0});
    auto* r = o->AddComponent<platform::SpriteRenderer>();
    o->AddComponent<GameLayerUpdate>();
    return r;
  };
  // Heights 1, 0.4 and 1.6 give the orders 4980, 4992 and 4968, and the higher order is drawn in
  // front.
  auto* machine = make(1.0f);
  auto* below = make(0.4f);
  auto* above = make(1.6f);
  StepFrames(1);
  EXPECT_GT(below->sortingOrder, machine->sortingOrder);
  EXPECT_LT(above->sortingOrder, machine->sortingOrder);
}

}  // namespace
