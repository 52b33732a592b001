// The world mini-map rows: which group each theme's row shows, the lit map slots, the order.

#include <gtest/gtest.h>

#include "loader_fixture.h"
#include "maps/mini_map.h"
#include "platform/graphics.h"
#include "platform/image.h"
#include "platform/pixel_image.h"
#include "platform/sprite_atlas.h"
#include "platform/ui_builder.h"

namespace maps_test {
namespace {

using platform::GameObject;
namespace ui = platform::ui;

class MiniMapTest : public LoaderTest {
 protected:
  // Rows in ThemeType order, each with seven slots whose first child carries the picture.
  void MakeRows() {
    // Stand-in pictures for the names the test layouts use.
    for (const char* name : {"burger", "fries", "hotdog", "pizza", "soda", "sushi", "ramen",
                             "pancakes", "icon_lock"}) {
      if (!platform::Graphics::atlas().Get(name)) {
        platform::Graphics::atlas().Add(name, platform::PixelImage(4, 4));
      }
    }
    platform::Scene::BuildScope build(platform::Engine::Instance().activeScene());
    list_ = ui::Object("Rows", nullptr);
    for (ThemeType type :
         {ThemeType::THEME_OUR_TOWN, ThemeType::THEME_JAPAN, ThemeType::THEME_NORWAY}) {
      GameObject* row = ui::Object("Row", list_);
      auto* mini = row->AddComponent<MiniMap>();
      mini->themeType = type;
      for (int i = 0; i < 7; ++i) {
        GameObject* slot = ui::Object("Slot", row);
        ui::AddImage(ui::Object("Picture", slot), "");
        mini->levelIcons.push_back(slot);
      }
      rows_.push_back(mini);
    }
  }
  static std::string Picture(const MiniMap* row, int slot) {
    GameObject* icon = row->levelIcons[static_cast<size_t>(slot)];
    GameObject* picture = icon->transform().GetChild(0)->gameObject();
    const platform::Sprite* sprite = picture->GetComponent<platform::Image>()->sprite;
    return sprite ? sprite->name : "(none)";
  }

  GameObject* list_ = nullptr;
  std::vector<MiniMap*> rows_;
};

TEST_F(MiniMapTest, EachRowShowsTheGroupPlayedInItsThemeWithTheEnteredMapsLit) {
  // Japan first: group 0 is played in Japan, group 1 in Our Town, group 2 in Norway.
  Data().mapGroupThemeData.SetSelectTheme(ThemeType::THEME_JAPAN);
  Data().GetLevelData(0);  // group 0, map 0
  Data().GetLevelData(1);  // group 0, map 1
  Data().GetLevelData(7);  // group 1, map 0
  MakeRows();
  for (MiniMap* row : rows_) row->Init();
  MapManager& catalogue = MapManager::Instance();
  const MiniMap* ourTown = rows_[0];
  const MiniMap* japan = rows_[1];
  const MiniMap* norway = rows_[2];
  EXPECT_EQ(japan->mapGroupStats, &catalogue.mapGroupStats[0]);
  EXPECT_EQ(ourTown->mapGroupStats, &catalogue.mapGroupStats[1]);
  EXPECT_EQ(norway->mapGroupStats, &catalogue.mapGroupStats[2]);

  struct Slot {
    const MiniMap* row;
    int slot;
    const char* picture;
  };
  // Group 0 in Japan lists town_0..town_4; group 1 in Our Town harbour_0..harbour_2.
  for (const Slot& s :
       {Slot{japan, 0, "burger"}, Slot{japan, 1, "fries"}, Slot{japan, 2, "icon_lock"},
        Slot{japan, 4, "icon_lock"}, Slot{ourTown, 0, "sushi"}, Slot{ourTown, 1, "icon_lock"},
        Slot{norway, 0, "icon_lock"}}) {
    EXPECT_EQ(Picture(s.row, s.slot), s.picture) << s.slot;
  }
  // Slots the theme leaves empty are not shown.
  EXPECT_TRUE(japan->levelIcons[4]->activeSelf());
  EXPECT_FALSE(japan->levelIcons[5]->activeSelf());
  EXPECT_FALSE(ourTown->levelIcons[3]->activeSelf());
  // The last group is listed first; the first group's row last.
  EXPECT_EQ(norway->transform()->GetSiblingIndex(), 0);
  EXPECT_EQ(ourTown->transform()->GetSiblingIndex(), 1);
  EXPECT_EQ(japan->transform()->GetSiblingIndex(), 2);
}

TEST_F(MiniMapTest, TheCurrentMapsRowKnowsItselfOnceTheMapIsLoaded) {
  SaveState(8, true);  // group 1, map 1: Japan in the default order
  MakeRows();
  MakeDriver();
  StepUntilStarted();  // INIT reaches the rows
  EXPECT_FALSE(rows_[0]->IsCurrentMap());
  EXPECT_TRUE(rows_[1]->IsCurrentMap());
  EXPECT_FALSE(rows_[2]->IsCurrentMap());
}

}  // namespace
}  // namespace maps_test
