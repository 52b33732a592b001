// How popups behave on the shipped maps: a line's pop-up lies wholly on the screen wherever its
// line stands and whatever the window's shape, one is open at a time and a tap anywhere else
// closes it; the back key closes the popup opened last and, with none open, asks before
// quitting.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/channel_assets.h"
#include "core/list_event_channel.h"
#include "maps/map_load_manager.h"
#include "platform/application.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/letterbox.h"
#include "platform/rect_transform.h"
#include "platform/render_device.h"
#include "platform/screen.h"
#include "production/product_machine_level.h"
#include "production/upgrade_machine_btn.h"
#include "scenes/play_scene_fixture.h"
#include "ui/button_animation_base.h"
#include "ui/quit_confirm_ui.h"
#include "ui/setting_templates.h"
#include "ui/setting_ui.h"

namespace {

using platform::GameObject;

struct Window {
  int width, height;
};

class PopupBehaviourTest : public scene_testing::PlaySceneTest {
 protected:
  PopupBehaviourTest() : PlaySceneTest(Content::Shipped) {}

  // The play scene framed as a window of that size frames it.
  void Frame(Window w) {
    platform::Graphics::Reset();
    platform::Graphics::Install(std::make_unique<platform::NullRenderDevice>(w.width, w.height),
                                nullptr);
    const platform::RectInt frame = platform::LetterboxViewport(w.width, w.height);
    platform::Screen::SetSize(frame.width, frame.height);
    platform::Graphics::SetViewport(frame);
    RegisterGamePlayScene();
  }

  // Starts on map index `map` past its tutorial and greeting.
  void LoadMap(int map) {
    LocalDataCustom& data = Data();
    data.mapGroupThemeData.isSelectTheme = true;
    data.mapCurrentId = map;
    LevelData& level = data.GetLevelData(map);
    level.tutorialStage = 100;
    level.isFirstStart = false;
    ASSERT_NE(LoadUntilStarted(), nullptr);
    StepFrames(10);
  }

  static std::vector<ProductMachineLevel*> Lines() {
    return platform::Engine::Instance().activeScene().FindObjectsOfType<ProductMachineLevel>();
  }
  // The line's pop-up a player opens: the buy pop-up while it is locked, else the upgrades.
  static GameObject* Open(ProductMachineLevel* line) {
    if (line->OpenNewContentButton()->gameObject()->activeInHierarchy()) {
      line->ShowNewUpgrade();
      return line->ContentBuyMachine();
    }
    line->ShowUpgrade();
    return line->Content();
  }
  static bool Shown(const GameObject* o) { return o->activeInHierarchy(); }

  static platform::Rect OnScreen(const GameObject* panel) {
    platform::Vector3 corners[4];
    panel->GetComponent<platform::RectTransform>()->GetWorldCorners(corners);
    const platform::Vector3 a = platform::Camera::main()->WorldToScreenPoint(corners[0]);
    const platform::Vector3 b = platform::Camera::main()->WorldToScreenPoint(corners[2]);
    return platform::Rect{a.x, a.y, b.x - a.x, b.y - a.y};
  }

  void Back() {
    platform::Input::PushBack();
    StepFrames(2);
  }

  template <class T>
  static T* Find() {
    auto all = platform::Engine::Instance().activeScene().FindObjectsOfType<T>();
    return all.empty() ? nullptr : all.front();
  }
};

TEST_F(PopupBehaviourTest, LinePopupsLieInsideTheScreenAtEveryWindowShape) {
  // A phone, a tall phone, a tablet and a landscape desktop window; the maps with the lines
  // nearest the walls.
  for (Window w : {Window{540, 960}, Window{1080, 2400}, Window{1536, 2048}, Window{1920, 1080}}) {
    for (int map : {1, 6}) {
      SCOPED_TRACE(std::to_string(w.width) + "x" + std::to_string(w.height) + " map " +
                   std::to_string(map));
      Frame(w);
      LoadMap(map);
      const auto lines = Lines();
      ASSERT_FALSE(lines.empty());
      for (ProductMachineLevel* line : lines) {
        GameObject* panel = Open(line);
        StepFrames(1);
        ASSERT_TRUE(Shown(panel)) << line->gameObject()->name();
        const platform::Rect r = OnScreen(panel);
        const float width = static_cast<float>(platform::Screen::width());
        const float height = static_cast<float>(platform::Screen::height());
        EXPECT_GE(r.x, 0) << line->gameObject()->name();
        EXPECT_GE(r.y, 0) << line->gameObject()->name();
        EXPECT_LE(r.x + r.width, width) << line->gameObject()->name();
        EXPECT_LE(r.y + r.height, height) << line->gameObject()->name();
        panel->SetActive(false);
      }
    }
  }
}

TEST_F(PopupBehaviourTest, OneLinePopupAtATimeAndATapElsewhereClosesIt) {
  LoadMap(6);
  const auto lines = Lines();
  ASSERT_GE(lines.size(), 2u);
  // The upgrades of one line and the buy pop-up (or upgrades) of another never stack.
  GameObject* first = Open(lines[0]);
  GameObject* second = Open(lines[1]);
  StepFrames(1);
  EXPECT_FALSE(Shown(first));
  EXPECT_TRUE(Shown(second));

  // A tap on the pop-up itself keeps it, its line's price tag toggles it, and one on the HUD
  // or on the floor closes it.
  // The lowest locked line: its pop-up has room above its price tag.
  ProductMachineLevel* locked = nullptr;
  for (ProductMachineLevel* line : lines) {
    if (Shown(line->OpenNewContentButton()->gameObject()) &&
        (!locked || line->transform()->position().y < locked->transform()->position().y)) {
      locked = line;
    }
  }
  ASSERT_NE(locked, nullptr) << "no locked line";
  GameObject* panel = locked->ContentBuyMachine();
  Tap(locked->OpenNewContentButton());
  ASSERT_TRUE(Shown(panel));
  const platform::Rect r = OnScreen(panel);
  TapAt({r.x + r.width * 0.03f, r.y + r.height * 0.5f});
  EXPECT_TRUE(Shown(panel)) << "a tap on the pop-up's own frame";
  Tap(locked->OpenNewContentButton());
  EXPECT_FALSE(Shown(panel)) << "its line's price tag toggles it";

  struct Elsewhere {
    const char* what;
    platform::Vector2 screen;
  };
  const float w = static_cast<float>(platform::Screen::width());
  const float h = static_cast<float>(platform::Screen::height());
  for (const Elsewhere& e : {Elsewhere{"the HUD's top bar", {w * 0.5f, h - 40}},
                             Elsewhere{"the floor at the far side", {w * 0.9f, h * 0.3f}}}) {
    Tap(locked->OpenNewContentButton());
    ASSERT_TRUE(Shown(panel));
    TapAt(e.screen);
    EXPECT_FALSE(Shown(panel)) << e.what;
  }
}

TEST_F(PopupBehaviourTest, BackClosesTheTopPopupThenAsksBeforeQuitting) {
  LoadMap(1);
  auto* settings = Find<SettingUI>();
  auto* quit = Find<QuitConfirmUI>();
  ASSERT_NE(settings, nullptr);
  ASSERT_NE(quit, nullptr);
  ChannelAssets::Get<VoidEventChannel>(kOpenSettingsChannel).RaiseEvent();
  StepSeconds(1);
  ASSERT_TRUE(settings->IsShow());
  ProductMachineLevel* line = Lines().front();
  GameObject* panel = Open(line);
  StepFrames(1);
  ASSERT_TRUE(Shown(panel));

  Back();
  EXPECT_FALSE(Shown(panel)) << "the line's pop-up was opened last";
  EXPECT_TRUE(settings->IsShow());
  Back();
  EXPECT_FALSE(settings->IsShow());
  EXPECT_FALSE(quit->IsShow());

  // Nothing open: the back key asks; asked again it closes the question, and No keeps playing.
  Back();
  EXPECT_TRUE(quit->IsShow());
  Back();
  EXPECT_FALSE(quit->IsShow());
  EXPECT_FALSE(platform::Application::quitRequested());
  Back();
  StepSeconds(1);
  Tap(quit->noButton);
  EXPECT_FALSE(quit->IsShow());
  EXPECT_FALSE(platform::Application::quitRequested());
  Back();
  StepSeconds(1);
  Tap(quit->yesButton);
  EXPECT_TRUE(platform::Application::quitRequested());
}

}  // namespace
