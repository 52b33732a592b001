// Start-up end to end: the first scene, the loader scene and "GamePlay" behind the clouds, the
// scene loader's transitions, and a fresh save choosing its theme by touch.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "common/load_scene_manager.h"
#include "core/ddol.h"
#include "core/first_scene_init.h"
#include "grid/grid.h"
#include "maps/map_load_manager.h"
#include "maps/map_manager.h"
#include "maps/theme_element.h"
#include "maps/theme_order.h"
#include "platform/application.h"
#include "platform/canvas.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/render_device.h"
#include "platform/screen.h"
#include "platform/templates.h"
#include "platform/time.h"
#include "scenes/gameplay_scene.h"
#include "scenes/load_scene_templates.h"
#include "scenes/play_scene_fixture.h"
#include "scenes/start_scenes.h"
#include "ui/background_scrolling.h"
#include "ui/button_animation_base.h"
#include "ui/clound_ui.h"
#include "ui/sound_manager.h"

namespace {

using KVR::Common::LoadSceneManager;
using platform::GameObject;

// Steps the engine frame by frame through real scene changes and compares what it leaves behind:
// the active scene, the state of the cloud curtain and the events of LoadSceneManager. The fixture
// subscribes to three of those events before a test starts and gathers them in loaded_, ready_ and
// halfWay_, so order and count can be checked afterwards. Some tests enter through the first scene
// and follow the whole chain into the play scene; others register tiny scenes and call the loader
// directly. The theme tests go on from there into MapLoadManager, reading its screens and map.
class StartUpTest : public scene_testing::PlaySceneTest {
 protected:
  void SetUp() override {
    PlaySceneTest::SetUp();
    // The fixed touch points of the theme test belong to this portrait viewport: x = 540 is the
    // middle of 1080, and y grows upwards, so small values are near the bottom edge.
    platform::Graphics::SetViewport({0, 0, 1080, 1920});
    RegisterStartScenes();
    // The two events that carry a name append it, which keeps the order of arrival; the one
    // without a name is just counted.
    LoadSceneManager::OnLoadSceneDone.Add(Listener<const std::string&>::Bind(
        this, 1, [this](const std::string& s) { loaded_.push_back(s); }));
    LoadSceneManager::OnLoadingScene.Add(Listener<>::Bind(this, 2, [this] { ++halfWay_; }));
    LoadSceneManager::OnSceneReady.Add(Listener<const std::string&>::Bind(
        this, 3, [this](const std::string& s) { ready_.push_back(s); }));
  }

  static std::string Active() { return platform::Engine::Instance().scenes().activeSceneName(); }
  // Gives up silently after maxFrames, so a caller that depends on the scene asserts Active()
  // afterwards. If the scene is active already, no frame is stepped.
  void StepUntilScene(const std::string& name, int maxFrames = 600) {
    for (int i = 0; i < maxFrames && Active() != name; ++i) StepFrames(1);
  }
  // Searches the persistent scene, because the transition has to outlive the scene change it
  // covers. The result is null until the cloud transition has been spawned under the loader's
  // canvas.
  static CloundUI* Curtain() {
    GameObject* found = platform::Engine::Instance().persistentScene().Find(
        std::string("DDOL/") + LoadSceneManager::kCanvasTemplate + "/" + kCloudTransition +
        "/CloundUI");
    return found ? found->GetComponent<CloundUI>() : nullptr;
  }

  std::vector<std::string> loaded_, ready_;
  int halfWay_ = 0;

 private:
};

TEST_F(StartUpTest, TheFirstSceneSetsUpTheServicesAndEntersGamePlayBehindTheClouds) {
  // Set to a value other than the expected 60, so the check below proves that the first scene
  // changed it.
  platform::Application::SetTargetFrameRate(30);
  platform::Engine::Instance().scenes().LoadScene(kFirstSceneName);
  StepFrames(2);
  EXPECT_EQ(platform::Application::targetFrameRate(), 60);
  EXPECT_TRUE(DDOL::HasInstance());
  EXPECT_TRUE(LoadSceneManager::HasInstance());
  StepUntilScene(kLoaderSceneName);
  ASSERT_EQ(Active(), kLoaderSceneName);
  // The clouds close over the loader scene before the play scene is loaded.
  StepFrames(3);
  CloundUI* curtain = Curtain();
  ASSERT_NE(curtain, nullptr);
  EXPECT_TRUE(curtain->canvasGroup->blocksRaycasts);
  // Checked together with the blocked raycasts: touches are cut off while the loader scene is
  // still the active one, so the swap happens out of sight.
  EXPECT_EQ(Active(), kLoaderSceneName);
  StepUntilScene(kGamePlaySceneName);
  ASSERT_EQ(Active(), kGamePlaySceneName);
  EXPECT_EQ(LoadSceneManager::Instance().LastScene, kLoaderSceneName);
  EXPECT_EQ(halfWay_, 1);
  // Then they open on it and let touches through; the cloud transition does not report its end.
  StepSeconds(1);
  EXPECT_FLOAT_EQ(curtain->canvasGroup->alpha, 0.f);
  EXPECT_FALSE(curtain->canvasGroup->blocksRaycasts);
  // The first scene is not in the list, as the test entered it through the engine's scene manager
  // and not through the loader.
  EXPECT_EQ(loaded_, (std::vector<std::string>{kLoaderSceneName, kGamePlaySceneName}));
  EXPECT_TRUE(ready_.empty());
  // Checked again after the clouds have opened: opening must not raise the halfway event a second
  // time.
  EXPECT_EQ(halfWay_, 1);
}

TEST_F(StartUpTest, AFirstSceneWithoutANextSceneStays) {
  platform::Engine::Instance().scenes().Register("Alone", [](platform::Scene&) {
    // The component gets no next scene, which is the case under test.
    platform::CreateGameObject("Init")->AddComponent<FirstSceneInit>();
  });
  platform::Engine::Instance().scenes().LoadScene("Alone");
  StepFrames(30);
  EXPECT_EQ(Active(), "Alone");
  GameObject* init = platform::Engine::Instance().activeScene().Find("Init");
  ASSERT_NE(init, nullptr);
  // Without this the test would also pass if the initialisation had never run; isDone shows it
  // finished and then stayed.
  EXPECT_TRUE(init->GetComponent<FirstSceneInit>()->isDone);
}

TEST_F(StartUpTest, TransitionsAreSpawnedOncePerClassAndOnlyTheDemoReportsItsEnd) {
  platform::SceneManager& scenes = platform::Engine::Instance().scenes();
  scenes.Register("A", [](platform::Scene&) {});
  scenes.Register("B", [](platform::Scene&) {});
  LoadSceneManager& loader = LoadSceneManager::Instance();
  const auto animated = LoadSceneManager::LoadType::LoadSceneAnim;
  // Negative until the completion callback stores the time, so the check for doneAt >= 0 proves
  // that the callback ran.
  double doneAt = -1;
  loader.LoadScene(
      "A", kDemoTransition, [&] { doneAt = platform::Time::time(); }, animated);
  StepUntilScene("A");
  StepFrames(2);
  ASSERT_GE(doneAt, 0);
  // The callback comes first and the ready event later. The wait below is limited to 3 s after
  // doneAt, so an event that never comes fails the next assertion and does not hang the test.
  EXPECT_TRUE(ready_.empty());
  while (ready_.empty() && platform::Time::time() < doneAt + 3) StepFrames(1);
  ASSERT_EQ(ready_, std::vector<std::string>{"A"});
  // 1 s before the fade, 0.5 s of fade.
  EXPECT_NEAR(platform::Time::time() - doneAt, 1.5, 0.1);
  loader.LoadScene("B", kDemoTransition, {}, animated);
  StepUntilScene("B");
  // Longer than the 1.5 s measured above, so the second ready event has had time to arrive.
  StepSeconds(2);
  // Both loads named the same transition, so the second must reuse the spawned one; two entries
  // would mean it was spawned again.
  EXPECT_EQ(loader.listAnim.size(), 1u);
  EXPECT_EQ(ready_, (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(halfWay_, 2);  // once per load
}

TEST_F(StartUpTest, ATemplateWithoutATransitionIsReportedAndLoadsNothing) {
  platform::Templates::Register(
      "Plain", [](GameObject* parent) { return platform::CreateGameObject("Plain", parent); });
  platform::Engine::Instance().scenes().Register("A", [](platform::Scene&) {});
  LoadSceneManager::Instance().LoadScene("A", "Plain", {},
                                         LoadSceneManager::LoadType::LoadSceneAnim);
  // Enough frames for a wrongly started load to show up, which gives the check on the active scene
  // its meaning.
  StepFrames(30);
  EXPECT_TRUE(LogContains("Cannot spawn anim Plain"));
  EXPECT_NE(Active(), "A");
  EXPECT_TRUE(LoadSceneManager::Instance().listAnim.empty());
}

TEST_F(StartUpTest, AFreshSaveChoosesItsThemeByTouchAndThenLoadsTheMap) {
  platform::Engine::Instance().scenes().LoadScene(kFirstSceneName);
  StepUntilScene(kGamePlaySceneName);
  ASSERT_EQ(Active(), kGamePlaySceneName);
  MapLoadManager* driver = MapLoadManager::Instance();
  ASSERT_NE(driver, nullptr);
  StepSeconds(1.5);  // the clouds open, the cards land
  ASSERT_TRUE(driver->selectTheme->activeInHierarchy());
  // Until a theme is chosen there is no map to load.
  EXPECT_EQ(driver->MapStats(), nullptr);
  std::vector<ThemeElement*> cards = driver->selectTheme->GetComponentsInChildren<ThemeElement>();
  ASSERT_EQ(cards.size(), 3u);
  ThemeElement* norway = nullptr;
  // Picked by theme type, so the check does not rely on the order in which the cards are found.
  for (ThemeElement* card : cards) {
    if (card->themeType == ThemeType::THEME_NORWAY) norway = card;
  }
  ASSERT_NE(norway, nullptr);

  // The Norway card is the bottom one; its start button sits at its bottom once unfolded.
  TapAt({540, 370});
  EXPECT_TRUE(norway->isShow);
  StepSeconds(1.5);
  ASSERT_TRUE(norway->startThemeBtn->gameObject()->activeInHierarchy());
  TapAt({540, 234});
  // A reference to the live save data, read after the tap that changes it.
  const MapGroupThemeData& themes = DataManager::Instance().LocalData().mapGroupThemeData;
  EXPECT_TRUE(themes.isSelectTheme);
  EXPECT_EQ(ThemeOrderOf(themes).front(), ThemeType::THEME_NORWAY);
  StepSeconds(1);
  EXPECT_FALSE(driver->selectTheme->activeSelf());
  ASSERT_NE(driver->MapStats(), nullptr) << driver->ConfigurationError();
  EXPECT_TRUE(driver->ConfigurationError().empty()) << driver->ConfigurationError();
  // The map loads behind the loading screen, which goes when the game starts.
  EXPECT_TRUE(driver->loading->activeSelf());
  StepSeconds(10);
  EXPECT_FALSE(driver->loading->activeSelf());
  // Asked a second time because the first check came while the map was still loading.
  EXPECT_TRUE(driver->ConfigurationError().empty()) << driver->ConfigurationError();
}

// The sky behind the theme cards and behind both loading screens carries the drifting star
// pattern; on the theme choice it moves at its speed while the player looks.
TEST_F(StartUpTest, TheSkyBehindTheThemeCardsAndTheLoadingScreensDrifts) {
  platform::Engine::Instance().scenes().LoadScene(kFirstSceneName);
  StepUntilScene(kGamePlaySceneName);
  MapLoadManager* driver = MapLoadManager::Instance();
  ASSERT_NE(driver, nullptr);
  StepSeconds(1.5);
  ASSERT_TRUE(driver->selectTheme->activeInHierarchy());
  for (GameObject* screen : {driver->selectTheme, driver->loading, driver->nextMap}) {
    SCOPED_TRACE(screen->name());
    // The argument includes inactive objects, which is needed for screens that are not showing
    // during the theme choice.
    auto* stars = screen->GetComponentInChildren<BackgroundScrolling>(true);
    ASSERT_NE(stars, nullptr);
    ASSERT_NE(stars->_img, nullptr);
    EXPECT_NE(stars->_img->texture, nullptr);
    EXPECT_TRUE(stars->_x != 0 || stars->_y != 0);
  }
  auto* stars = driver->selectTheme->GetComponentInChildren<BackgroundScrolling>();
  // A copy, not a reference: the scrolling changes uvRect while the frames run.
  const platform::Rect from = stars->_img->uvRect;
  const double start = platform::Time::time();
  StepSeconds(0.5);
  // Measured and not taken as 0.5, because whole frames may overshoot the requested time.
  const auto seconds = static_cast<float>(platform::Time::time() - start);
  // Keeps the fraction in the range from 0 up to 1 for both directions: 1.2 becomes 0.2 and -0.25
  // becomes 0.75.
  auto wrapped = [](float v) { return v - std::floor(v); };
  EXPECT_NEAR(stars->_img->uvRect.x, wrapped(from.x + stars->_x * seconds), 1e-4f);
  EXPECT_NEAR(stars->_img->uvRect.y, wrapped(from.y + stars->_y * seconds), 1e-4f);
}

}  // namespace
