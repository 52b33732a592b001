// A portrait game in a window of any shape: a landscape or squarer window keeps a centred
// portrait frame with dressed bars beside it, taps on the window reach what is under them in
// the frame, and the HUD stays inside the frame.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "data/save_store_fixture.h"
#include "hud/main_ui.h"
#include "maps/map_load_manager.h"
#include "maps/map_manager.h"
#include "maps/theme_element.h"
#include "platform/engine.h"
#include "platform/graphics.h"
#include "platform/image.h"
#include "platform/input.h"
#include "platform/letterbox.h"
#include "platform/render_device.h"
#include "platform/screen.h"
#include "platform/text.h"
#include "progression/un_mask.h"
#include "progression/upgrade_popup.h"
#include "scenes/gameplay_scene.h"
#include "scenes/map_dishes.h"
#include "ui/button_animation_base.h"

namespace {

using platform::GameObject;
using platform::Vector2;

struct Window {
  int width, height;
};

class WindowFrameTest : public save_testing::SaveStoreTest {
 protected:
  // The save is filled in before Open() loads the scene. A theme counts as chosen here, so the
  // theme tests set isSelectTheme back to false before their own Open().
  void SetUp() override {
    SaveStoreTest::SetUp();
    Data().MapGroupThemeData().isSelectTheme = true;
    Data().GetLevelData(0).tutorialStage = 8;  // past the tutorial: the whole HUD shows
  }

  // The play scene in a window of that size, framed as the window and `--size` frame it.
  platform::RectInt Open(Window w, bool untilGameStarts = true) {
    // One test may open several windows in turn, so the previous device is dropped before one of
    // the new size is installed.
    platform::Graphics::Reset();
    platform::Graphics::Install(std::make_unique<platform::NullRenderDevice>(w.width, w.height),
                                nullptr);
    const platform::RectInt frame = platform::LetterboxViewport(w.width, w.height);
    // The game's screen takes the size of the frame, not of the window, and the viewport then
    // places it between the bars. In a 1920x1080 window the game sees a screen 1080 high and at
    // most 608 wide, with coordinates that start at the frame's own corner. This comes before the
    // scene is loaded, so the scene is built at that size.
    platform::Screen::SetSize(frame.width, frame.height);
    platform::Graphics::SetViewport(frame);
    RegisterGamePlayScene();
    platform::Engine::Instance().scenes().LoadScene(kGamePlaySceneName);
    StepFrames(2);
    MapLoadManager* driver = MapLoadManager::Instance();
    // While the theme is still to be chosen, a caller passes false and gets a fixed wait instead
    // of one for isGameStart.
    if (!untilGameStarts) {
      StepSeconds(2);  // the cards have flown in
      return frame;
    }
    // At most 600 frames, so a game that never starts fails below instead of hanging. A missing
    // driver ends the loop at once and fails the same check, which does not stop the test: the
    // frame is still returned.
    for (int i = 0; i < 600 && driver && !driver->isGameStart; ++i) StepFrames(1);
    EXPECT_TRUE(driver && driver->isGameStart);
    StepFrames(10);
    return frame;
  }

  // Where a point of the game screen is on the window (device pixels, y down).
  static Vector2 OnWindow(Vector2 screen, platform::RectInt frame) {
    // Screen y grows upwards and device y downwards, hence the subtraction. With a frame 1080 high
    // at y 0 and a screen of the same height, screen y 100 becomes device y 0 + 1080 - 100 = 980.
    return {frame.x + screen.x * frame.width / platform::Screen::width(),
            frame.y + frame.height - screen.y * frame.height / platform::Screen::height()};
  }
  // A click on the window, as the window hands it to the game.
  void ClickWindow(Vector2 device, platform::RectInt frame) {
    const Vector2 p = platform::DeviceToScreenPoint(device, frame, platform::Screen::width(),
                                                    platform::Screen::height());
    // Press and release each get a frame of their own, so the game steps once with the finger down
    // before it lifts.
    platform::Input::PushPointerDown(p);
    StepFrames(1);
    platform::Input::PushPointerUp(p);
    StepFrames(1);
  }
  // Bounds run from 0 to the frame's size without frame.x, because Open() made the screen as large
  // as the frame. One pixel of slack on each side absorbs rounding. A hidden part fails the
  // assertion, which leaves only this helper: the parts after it go unchecked while the calling
  // test carries on.
  static void ExpectInside(const std::vector<const GameObject*>& parts, platform::RectInt frame,
                           Window w) {
    for (const GameObject* part : parts) {
      ASSERT_TRUE(part->activeInHierarchy()) << part->name();
      const platform::Rect r = UnMask::ScreenRect(part);
      const std::string where =
          std::to_string(w.width) + "x" + std::to_string(w.height) + " " + part->name();
      EXPECT_GE(r.xMin(), -1) << where;
      EXPECT_GE(r.yMin(), -1) << where;
      EXPECT_LE(r.xMax(), frame.width + 1) << where;
      EXPECT_LE(r.yMax(), frame.height + 1) << where;
    }
  }
  // Null when the scene has no such object or it lacks the component, so callers assert on it
  // first.
  static UpgradePopup* List() {
    auto* popup = platform::Engine::Instance().activeScene().Find("Canvas/Panels/UpgradePopup");
    return popup ? popup->GetComponent<UpgradePopup>() : nullptr;
  }
};

TEST_F(WindowFrameTest, TheFrameIsACentredPortraitAsTallAsTheWindow) {
  // In turn: landscape, squarer than 9:16, taller than 9:16, and exactly 9:16.
  for (Window w : {Window{1920, 1080}, Window{1536, 2048}, Window{1080, 2400}, Window{540, 960}}) {
    const platform::RectInt frame = platform::LetterboxViewport(w.width, w.height);
    EXPECT_EQ(frame.height, w.height) << w.width << "x" << w.height;
    // Width over height is at most 9:16, multiplied out to stay in integers; the extra 16 allows
    // one pixel of width. At height 1080 the exact width is 607.5, and 608 passes since 9728 <=
    // 9736.
    EXPECT_LE(frame.width * 16, frame.height * 9 + 16) << w.width << "x" << w.height;
    EXPECT_EQ(frame.y, 0);
    // The sum is the left bar minus the right one. An odd remainder cannot be halved, so they may
    // differ by a pixel: a 607 wide frame in 1920 leaves 1313, split 656 and 657.
    EXPECT_LE(std::abs(2 * frame.x + frame.width - w.width), 1) << w.width << "x" << w.height;
  }
}

TEST_F(WindowFrameTest, TheHudStaysInsideThePortraitFrame) {
  for (Window w : {Window{1920, 1080}, Window{1536, 2048}}) {
    const platform::RectInt frame = Open(w);
    MainUI* hud = MainUI::Instance();
    ASSERT_NE(hud, nullptr);
    // The gold text's parent is measured rather than the text alone.
    ExpectInside({hud->goldText->transform()->parent()->gameObject(),
                  hud->openUpgradeBtn->gameObject(), hud->upgradeMainUI},
                 frame, w);
    // The next window starts from a fresh engine, which is why the HUD is fetched again on each
    // pass.
    platform::Engine::Reset();
  }
}

TEST_F(WindowFrameTest, TheThemeCardsAndTheirTitleShowWholeInALandscapeWindow) {
  Data().MapGroupThemeData().isSelectTheme = false;  // a fresh save chooses its theme first
  const platform::RectInt frame = Open({1920, 1080}, false);
  const platform::Scene& scene = platform::Engine::Instance().activeScene();
  const GameObject* title = scene.Find("Canvas/SelectTheme/Title");
  const GameObject* cards = scene.Find("Canvas/SelectTheme/Cards");
  ASSERT_NE(title, nullptr);
  ASSERT_NE(cards, nullptr);
  std::vector<const GameObject*> parts{title};
  for (int i = 0; i < cards->transform().childCount(); ++i) {
    const GameObject* child = cards->transform().GetChild(i)->gameObject();
    // True only for names that begin with "Card"; other children are passed over.
    if (child->name().rfind("Card", 0) == 0) parts.push_back(child);
  }
  // The title and three cards. Without this count, renamed cards would drop out and the check
  // would pass on the title alone.
  ASSERT_EQ(parts.size(), 4u);
  ExpectInside(parts, frame, {1920, 1080});
}

// Unfolded, a card keeps clear of the screen's title and holds its close button inside its
// corner, in a portrait and a landscape window alike.
TEST_F(WindowFrameTest, AnUnfoldedThemeCardLiesUnderTheTitleWithItsCloseButtonInside) {
  for (const Window w : {Window{540, 960}, Window{1920, 1080}}) {
    Data().MapGroupThemeData().isSelectTheme = false;
    const platform::RectInt frame = Open(w, false);
    const platform::Scene& scene = platform::Engine::Instance().activeScene();
    const GameObject* title = scene.Find("Canvas/SelectTheme/Title");
    ASSERT_NE(title, nullptr);
    // Screen y grows upwards, so yMin is the title's lower edge and a card's yMax, its top, has to
    // stay below it.
    const float titleBottom = UnMask::ScreenRect(title).yMin();
    for (const char* name : {"theme_our_town", "theme_japan", "theme_norway"}) {
      GameObject* card = scene.Find(std::string("Canvas/SelectTheme/Cards/Card ") + name);
      ASSERT_NE(card, nullptr) << name;
      card->GetComponent<ThemeElement>()->ShowTheme();
      // Time for the card to unfold before it is measured; the wait after HideTheme() lets it fold
      // again before the next one opens.
      StepSeconds(2);
      const std::string where =
          std::to_string(w.width) + "x" + std::to_string(w.height) + " " + name;
      const platform::Rect body = UnMask::ScreenRect(card);
      EXPECT_LE(body.yMax(), titleBottom + 1) << where;
      ExpectInside({card}, frame, w);
      const GameObject* close =
          scene.Find(std::string("Canvas/SelectTheme/Cards/Card ") + name + "/Close");
      ASSERT_NE(close, nullptr) << where;
      const platform::Rect cross = UnMask::ScreenRect(close);
      // Only the right and top edges are compared, as the button sits in the card's top right
      // corner.
      EXPECT_LE(cross.xMax(), body.xMax()) << where;
      EXPECT_LE(cross.yMax(), body.yMax()) << where;
      card->GetComponent<ThemeElement>()->HideTheme();
      StepSeconds(2);
    }
  }
}

// Not quite the frame, but the same screen: each card's menu is what the theme's maps sell,
// its first map's dish first.
TEST_F(WindowFrameTest, EachThemeCardShowsTheDishesItsMapsSell) {
  Data().MapGroupThemeData().isSelectTheme = false;
  Open({540, 960}, false);
  const platform::Scene& scene = platform::Engine::Instance().activeScene();
  const char* cards[] = {"theme_our_town", "theme_japan", "theme_norway"};
  // The index picks both the card's name and the theme in mapGroupThemes, so the names above must
  // keep the order of the themes.
  for (size_t t = 0; t < 3; ++t) {
    const GameObject* menu =
        scene.Find(std::string("Canvas/SelectTheme/Cards/Card ") + cards[t] + "/Levels/Menu");
    ASSERT_NE(menu, nullptr) << cards[t];
    const MapGroupTheme& theme = MapManager::Instance().mapGroupStats[0].mapGroupThemes[t];
    std::set<std::string> sold;
    for (const LevelConfigStats& config : theme.levelConfigs) {
      for (const std::string& dish : MapDishes(*config.mapStats)) sold.insert(dish);
    }
    std::vector<std::string> shown;
    for (int i = 0; i < menu->transform().childCount(); ++i) {
      const platform::Transform* food = menu->transform().GetChild(i)->Find("Food");
      ASSERT_NE(food, nullptr);
      const platform::Sprite* sprite = food->gameObject()->GetComponent<platform::Image>()->sprite;
      ASSERT_NE(sprite, nullptr);
      shown.push_back(sprite->name);
      EXPECT_TRUE(sold.count(sprite->name)) << cards[t] << " shows " << sprite->name;
    }
    // Asserted before shown[0] is read, which an empty menu would not have.
    ASSERT_EQ(shown.size(), 4u) << cards[t];
    EXPECT_EQ(shown[0], MapDishes(*theme.levelConfigs[0].mapStats).at(0)) << cards[t];
    // A set drops repeats, so four entries mean four different dishes; one shown twice would leave
    // three.
    EXPECT_EQ(std::set<std::string>(shown.begin(), shown.end()).size(), 4u) << cards[t];
  }
}

TEST_F(WindowFrameTest, AClickOnTheWindowHitsTheButtonUnderItAndNothingOnTheBars) {
  const platform::RectInt frame = Open({1920, 1080});
  ASSERT_GT(frame.x, 0) << "a landscape window has bars";
  MainUI* hud = MainUI::Instance();
  UpgradePopup* list = List();
  ASSERT_NE(list, nullptr);
  const Vector2 button =
      OnWindow(UnMask::ScreenRect(hud->openUpgradeBtn->gameObject()).center(), frame);
  EXPECT_GT(button.x, frame.x);
  EXPECT_LT(button.x, frame.x + frame.width);
  // The same height on the bar beside the frame opens nothing.
  ClickWindow({frame.x / 2.f, button.y}, frame);
  EXPECT_FALSE(list->IsShow());
  ClickWindow(button, frame);
  EXPECT_TRUE(list->IsShow());
}

}  // namespace
