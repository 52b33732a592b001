// The loading screens show the map's own dishes: the products in line order, one in the
// placeholder icon itself, several in a row in its place.

#include <gtest/gtest.h>

#include "maps/map_stats.h"
#include "platform/image.h"
#include "platform/rect_transform.h"
#include "platform/ui_builder.h"
#include "scenes/map_dishes.h"
#include "scenes/play_scene_fixture.h"

namespace {

namespace ui = platform::ui;
using platform::GameObject;

class MapDishesTest : public scene_testing::PlaySceneTest {
 protected:
  // A screen as the play scene builds it: a placeholder dish over the text.
  GameObject* Screen() {
    GameObject* screen = ui::Object("NextMap", ui::ScreenCanvas("Canvas"));
    GameObject* icon = ui::Place(ui::Object("Icon", screen), {0.5f, 0.5f}, {0, 160}, {300, 300});
    ui::AddImage(icon, "burger");
    return screen;
  }
  static const platform::Sprite* SpriteOf(platform::Transform* t) {
    auto* image = t ? t->gameObject()->GetComponent<platform::Image>() : nullptr;
    return image ? image->sprite : nullptr;
  }
};

TEST_F(MapDishesTest, AMapsDishesAreItsProductsInLineOrder) {
  auto diner = MapStats::Load("maps/diner");
  EXPECT_EQ(MapDishes(*diner), (std::vector<std::string>{"burger", "soda"}));
  auto empty = MapStats::Load("maps/town_1");
  EXPECT_TRUE(MapDishes(*empty).empty());
}

TEST_F(MapDishesTest, OneDishTakesTheIconAndSeveralARowInItsPlace) {
  GameObject* one = Screen();
  ShowDishes(one, {"sushi"});
  platform::Transform* icon = one->transform().Find("Icon");
  EXPECT_TRUE(icon->gameObject()->activeSelf());
  EXPECT_EQ(SpriteOf(icon), platform::Graphics::GetSprite("sushi"));
  EXPECT_EQ(one->transform().Find("Dishes"), nullptr);

  const std::vector<std::string> menu{"pizza", "taco",  "donut", "coffee",
                                      "sushi", "ramen", "curry"};
  GameObject* many = Screen();
  ShowDishes(many, menu);
  EXPECT_FALSE(many->transform().Find("Icon")->gameObject()->activeSelf());
  platform::Transform* row = many->transform().Find("Dishes");
  ASSERT_NE(row, nullptr);
  ASSERT_EQ(row->childCount(), menu.size());
  float lastX = -1e9f;
  for (size_t i = 0; i < menu.size(); ++i) {
    platform::Transform* dish = row->GetChild(static_cast<int>(i));
    EXPECT_EQ(SpriteOf(dish), platform::Graphics::GetSprite(menu[i])) << menu[i];
    const float x = ui::Rect(dish->gameObject())->anchoredPosition().x;
    EXPECT_GT(x, lastX) << "left to right in line order";
    lastX = x;
  }
  // The row stays within the screen's text width, centred where the icon was.
  const auto* rowRect = ui::Rect(row->gameObject());
  EXPECT_LE(rowRect->sizeDelta().x, 1000.f);
  EXPECT_FLOAT_EQ(rowRect->anchoredPosition().y, 160.f);

  GameObject* none = Screen();
  ShowDishes(none, {});
  EXPECT_EQ(SpriteOf(none->transform().Find("Icon")), platform::Graphics::GetSprite("burger"));
}

}  // namespace
