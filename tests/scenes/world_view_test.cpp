// The world view on the play scene: the HUD's map button opens the window listing the current
// group's maps with their states and the gem balance; the rows pop in one after another; a drag
// moves the list with the finger, never past either end, and only while the window is open.

#include <gtest/gtest.h>

#include <vector>

#include "data/save_store_fixture.h"
#include "hud/main_ui.h"
#include "maps/build_level_ui.h"
#include "maps/build_skin_ui.h"
#include "maps/camera_scroll.h"
#include "maps/level_build_element.h"
#include "maps/map_stats.h"
#include "maps/open_world_main_ui.h"
#include "platform/engine.h"
#include "platform/graphics.h"
#include "platform/image.h"
#include "platform/input.h"
#include "platform/rect_transform.h"
#include "platform/scene.h"
#include "platform/text.h"
#include "scenes/play_scene_fixture.h"
#include "ui/bar_scale_animation.h"
#include "ui/localize_event.h"
#include "ui/two_state_helpers.h"

namespace {

using platform::GameObject;
using State = LevelBuildState;

constexpr float kPixel = 1.f;

class WorldViewTest : public scene_testing::PlaySceneTest {
 protected:
  void SetUp() override {
    PlaySceneTest::SetUp();
    Data().MapGroupThemeData().isSelectTheme = true;
    for (int id : {0, 1, 2}) {
      LevelData& level = Data().GetLevelData(id);
      level.tutorialStage = 99;    // nothing holds the taps
      level.isFirstStart = false;  // no new-map intro over the HUD
    }
    Data().GetLevelData(0).isBuildDone = true;
    Data().GetLevelData(1).isBuildDone = true;
    Data().mapCurrentId = 2;
    Data().diamond = 7;
    // The test catalogue's third map has no line, so it counts as fully levelled from the start
    // and its rating prompt would cover the HUD; it was asked on an earlier visit.
    Data().LogData().rateUsAsked = true;
  }

  BuildLevelUI* Open() {
    LoadUntilStarted();
    StepFrames(5);
    GameObject* root = platform::Engine::Instance().activeScene().Find("Canvas/Panels/WorldView");
    popup_ = root ? root->GetComponent<BuildLevelUI>() : nullptr;
    platform::Transform* button = MainUI::Instance()->levelBar->transform()->Find("WorldView");
    if (!popup_ || !button) return nullptr;
    EXPECT_FALSE(popup_->IsShow());
    Tap(button->gameObject());
    return popup_;
  }

  // A finger put down at `from` and moved `frames` times by `step` screen pixels, then lifted.
  void DragBy(platform::Vector2 from, float step, int frames) {
    platform::Input::PushPointerDown(from);
    StepFrames(1);
    platform::Vector2 p = from;
    for (int i = 0; i < frames; ++i) {
      p.y += step;
      platform::Input::PushPointerMove(p);
      StepFrames(1);
    }
    platform::Input::PushPointerUp(p);
    StepFrames(1);
  }

  float ScrollY() const { return popup_->scroll->transform()->localPosition().y; }
  float EndY(const GameObject* end) const { return end->transform().position().y; }
  void ViewSpan(float& bottom, float& top) const {
    platform::Vector3 c[4];
    popup_->scroll->viewport->GetWorldCorners(c);
    bottom = c[0].y;
    top = c[1].y;
  }

  BuildLevelUI* popup_ = nullptr;
};

TEST_F(WorldViewTest, TheHudMapButtonListsTheGroupsMapsWithTheirStatesAndTheGems) {
  BuildLevelUI* popup = Open();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->IsShow());
  const std::vector<State> want = {State::BUILT,  State::BUILT,  State::CURRENT, State::LOCKED,
                                   State::LOCKED, State::LOCKED, State::LOCKED};
  ASSERT_EQ(popup->levelBuildElements.size(), want.size()) << "one row per map of the group";
  for (size_t i = 0; i < want.size(); ++i) {
    SCOPED_TRACE(i);
    const LevelBuildElement* row = popup->levelBuildElements[i];
    EXPECT_EQ(row->State(), want[i]);
    EXPECT_EQ(row->currentMark->activeSelf(), want[i] == State::CURRENT);
  }

  auto* gems = popup->contents->GetComponentInChildren<OpenWorldMainUI>();
  ASSERT_NE(gems, nullptr);
  EXPECT_EQ(gems->diamondTxt->text, "7") << "set at the start of the game";
  Data().AddDiamond(5.5f);
  EXPECT_EQ(gems->diamondTxt->text, "12.5") << "every gem change shows at once";

  // Closed and opened again after the current map was built, the row follows the save.
  popup->Hide();
  Data().GetLevelData(2).isBuildDone = true;
  Data().mapCurrentId = 3;
  popup->Show();
  EXPECT_EQ(popup->levelBuildElements[2]->State(), State::BUILT);
  EXPECT_EQ(popup->levelBuildElements[3]->State(), State::CURRENT);
  EXPECT_EQ(popup->levelBuildElements.size(), want.size()) << "rows are made once";
}

// The looks button of the window opens a card per map of the group over it: the map's own
// picture once reached, its padlock before; the cards follow the save on every show.
TEST_F(WorldViewTest, TheLooksButtonShowsACardPerMapWithItsPictureOrItsPadlock) {
  BuildLevelUI* popup = Open();
  ASSERT_NE(popup, nullptr);
  StepSeconds(1);
  GameObject* root = platform::Engine::Instance().activeScene().Find("Canvas/Panels/MapLooks");
  ASSERT_NE(root, nullptr);
  auto* looks = root->GetComponent<BuildSkinUI>();
  EXPECT_FALSE(looks->IsShow());
  platform::Transform* button = popup->contents->transform().Find("Looks");
  ASSERT_NE(button, nullptr);
  Tap(button->gameObject());
  ASSERT_TRUE(looks->IsShow());
  StepSeconds(1);

  const std::vector<GroupMap> maps = CurrentGroupMaps();
  ASSERT_EQ(maps.size(), 7u);
  ASSERT_EQ(looks->levelBuildBtns.size(), maps.size());
  auto check = [&](int reached) {
    for (size_t i = 0; i < maps.size(); ++i) {
      SCOPED_TRACE(i);
      const SkinCard& card = looks->levelBuildBtns[i];
      EXPECT_TRUE(card.root->activeInHierarchy());
      const MinimapStats& art = maps[i].map->minimapStats;
      const bool own = static_cast<int>(i) <= reached;
      EXPECT_EQ(card.look->icon->sprite,
                platform::Graphics::GetSprite(own ? art.unlockIcon : art.lockIcon));
      EXPECT_FALSE(card.name->text().empty());
    }
  };
  check(2);
  looks->Hide();
  Data().GetLevelData(2).isBuildDone = true;
  Data().mapCurrentId = 3;
  looks->Show();
  check(3);
}

TEST_F(WorldViewTest, RowsPopInOneAfterAnotherFromHalfASecond) {
  BuildLevelUI* popup = Open();
  ASSERT_NE(popup, nullptr);
  const std::vector<GameObject*>& rows = popup->childShowObject;
  ASSERT_GE(rows.size(), 3u);
  auto scale = [&](size_t i) { return rows[i]->transform().localScale().x; };
  StepSeconds(0.42);  // about 0.45 s after the show
  for (size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(scale(i), 0) << i;
  StepSeconds(0.15);  // 0.6 s: the first row is growing, the second has not started
  EXPECT_GT(scale(0), 0);
  EXPECT_LT(scale(0), 1);
  EXPECT_EQ(scale(1), 0);
  StepSeconds(0.2);  // 0.8 s: the first is up, the second on its way
  EXPECT_FLOAT_EQ(scale(0), 1);
  EXPECT_GT(scale(1), 0);
  EXPECT_LT(scale(1), 1);
  EXPECT_EQ(scale(rows.size() - 1), 0) << "the last starts 0.15 s after the one before";
  StepSeconds(1.0);
  for (size_t i = 0; i < rows.size(); ++i) EXPECT_FLOAT_EQ(scale(i), 1) << i;
}

TEST_F(WorldViewTest, ADragFollowsTheFingerAndStopsAtEachEndOfTheList) {
  BuildLevelUI* popup = Open();
  ASSERT_NE(popup, nullptr);
  StepSeconds(2);  // landed, rows in
  CameraScroll* scroll = popup->scroll;
  float bottom = 0, top = 0;
  ViewSpan(bottom, top);
  const float start = ScrollY();
  EXPECT_NEAR(EndY(scroll->maxBackground), top, kPixel) << "the list opens at its top";
  ASSERT_LT(EndY(scroll->minBackground), bottom) << "seven rows are taller than the view";
  const platform::Vector2 finger{540, (bottom + top) / 2};

  DragBy(finger, 20, 3);  // a finger moving up 60 pixels drags the list up as far
  EXPECT_NEAR(ScrollY(), start + 60, kPixel);

  DragBy(finger, 60, 20);  // far past the end
  EXPECT_NEAR(EndY(scroll->minBackground), bottom, kPixel) << "the last row rests on the edge";
  const float atBottom = ScrollY();
  DragBy(finger, 60, 5);
  EXPECT_FLOAT_EQ(ScrollY(), atBottom);

  DragBy(finger, -60, 40);  // all the way back
  EXPECT_NEAR(EndY(scroll->maxBackground), top, kPixel);
  EXPECT_NEAR(ScrollY(), start, kPixel);

  // Closed, the window leaves drags to the map.
  popup->Hide();
  DragBy(finger, 20, 3);
  EXPECT_NEAR(ScrollY(), start, kPixel);
}

}  // namespace
