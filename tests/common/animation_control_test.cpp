/*
 * Drives the animation controllers frame by frame and checks what they report and when. The spine
 * tests build a figure from a small inline look, play animations through the controller and read
 * one time-stamped log that its callbacks fill, so order and timing are checked together. The
 * flip-book tests do the same with a target that records each sprite shown. The last two tests
 * load the shipped looks and check that the skins, animations and sprites they rely on exist.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include <string>
#include <vector>

#include "common/animation_sheet_manager.h"
#include "common/animation_spine_controller.h"
#include "common/spine_animation_stage.h"
#include "floor/animation_type.h"
#include "platform/art_catalog.h"
#include "platform/engine.h"
#include "platform/skeleton_animation.h"
#include "platform/time.h"
#include "support/engine_fixture.h"

using KVR::Animation::AnimationSheetManager;
using KVR::Animation::AnimationSpineController;
using platform::Time;

namespace {

// The look is made for the tests below. Back lists the head before the body in its draw order, so
// sorting can be told apart from part order. Sad swaps the head sprite and Idle keys no head,
// which shows whether a start resets the pose. Wave lasts 1.2 s and does not loop, so its end can
// be timed.
const char* kLook = R"({
  "parts": [{"name": "body", "position": [0, 0.3]}, {"name": "head", "position": [0, 0.8]}],
  "skins": {
    "Front": {"sprites": {"body": "body_front", "head": "head_front", "head_sad": "sad_front"}},
    "Back": {"sprites": {"body": "body_back", "head": "head_back"}, "drawOrder": ["head", "body"]}
  },
  "animations": {
    "Wave": {"duration": 1.2, "loop": false, "motions": [
      {"part": "body", "property": "rotation", "wave": "sine", "amplitude": 10}]},
    "Sad": {"duration": 2, "attachments": [{"part": "head", "keys": [{"time": 0, "name": "head_sad"}]}]},
    "Idle": {"duration": 2, "motions": [{"part": "body", "property": "y", "wave": "constant", "offset": 0.1}]}
  }
})";

// One callback report with the game time at which it arrived.
struct Told {
  std::string what;
  double at;
};

// All callbacks write to the same list, so the order between different kinds of report can be
// compared. InitValue is left to each test, because one of them checks the controller before it.
class SpineControllerTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    auto* object = platform::CreateGameObject("guest");
    figure = object->AddComponent<platform::SkeletonAnimation>();
    figure->SetSkeletonData(std::make_shared<platform::SkeletonData>(
        platform::SkeletonData::Parse(platform::Json::parse(kLook), "look.json")));
    controller = object->AddComponent<AnimationSpineController>();
    controller->OnStartAnim = [this](const std::string& n) { Tell("start " + n); };
    controller->OnEvent = [this](const std::string& n, int i) {
      Tell("event " + n + " " + std::to_string(i));
    };
    controller->OnEndAnim = [this](const std::string& n, bool interrupted) {
      Tell((interrupted ? "stopped " : "ended ") + n);
    };
  }
  void Tell(std::string what) { told.push_back({std::move(what), Time::time()}); }
  // Returns the first report with that text, or null if there is none. The pointer leads into the
  // vector, so it must not be kept across further steps, which may add reports and move the
  // elements.
  const Told* Find(const std::string& what) const {
    for (const auto& t : told) {
      if (t.what == what) return &t;
    }
    return nullptr;
  }
  // Event times in seconds from the start. Their position in the list is the number passed to
  // OnEvent, so 0.3 reports as event 0 and 0.9 as event 1.
  AnimationSpineController::SpineAnim Wave() const { return {"Wave", {0.3f, 0.9f}}; }

  platform::SkeletonAnimation* figure = nullptr;
  AnimationSpineController* controller = nullptr;
  std::vector<Told> told;
};

constexpr double kFrame = 1.0 / 60.0;

// No InitValue here: the request has to be dropped entirely, with no start report and no track on
// the figure, rather than kept for later.
TEST_F(SpineControllerTest, IgnoresRequestsUntilInitialised) {
  controller->PlayAnimation(Wave(), false, true);
  StepSeconds(0.5);
  EXPECT_TRUE(told.empty());
  EXPECT_EQ(figure->state()->GetCurrent(0), nullptr);
}

TEST_F(SpineControllerTest, OneShotReportsItsEventsAndItsEndOnTime) {
  controller->InitValue();
  bool completed = false;
  controller->PlayAnimation(Wave(), false, true, [&] {
    completed = true;
    Tell("complete");
  });
  EXPECT_EQ(controller->currentAnim, "Wave");
  EXPECT_EQ(figure->state()->GetCurrent(0)->name(), "Wave");
  StepSeconds(1.5);
  // The end report comes before the completion callback, and the size check above makes sure
  // nothing is reported twice.
  const char* order[] = {"start Wave", "event Wave 0", "event Wave 1", "ended Wave", "complete"};
  ASSERT_EQ(told.size(), std::size(order));
  for (size_t i = 0; i < told.size(); ++i) EXPECT_EQ(told[i].what, order[i]);
  // Times are met to within two frames, about 0.033 s, because the watchers can notice a moment
  // only on a frame.
  EXPECT_NEAR(Find("event Wave 0")->at, 0.3, 2 * kFrame);
  EXPECT_NEAR(Find("event Wave 1")->at, 0.9, 2 * kFrame);
  EXPECT_NEAR(Find("ended Wave")->at, 1.2, 2 * kFrame);
  EXPECT_TRUE(completed);
  EXPECT_EQ(controller->currentAnim, "");
  EXPECT_EQ(figure->state()->GetCurrent(0), nullptr) << "tracks cleared at the end";
}

// The pause falls at 0.6 s, between the two events, and lasts 1 s. The second event therefore
// moves from 0.9 to 1.9 and the end from 1.2 to 2.2. The steps add up to 2.6 s, enough to reach
// both.
TEST_F(SpineControllerTest, PausingDelaysTheEndByThePausedTime) {
  controller->InitValue();
  controller->PlayAnimation(Wave(), false, true);
  StepSeconds(0.6);
  controller->PauseAnim(true);
  EXPECT_EQ(figure->state()->timeScale, 0.f);
  StepSeconds(1.0);
  // By now 1.6 s have passed, well beyond 0.9, so an event watcher that ignored the pause would
  // have reported already.
  EXPECT_EQ(Find("event Wave 1"), nullptr);
  controller->PauseAnim(false);
  StepSeconds(1.0);
  ASSERT_NE(Find("ended Wave"), nullptr);
  EXPECT_NEAR(Find("ended Wave")->at, 2.2, 2 * kFrame);
  EXPECT_NEAR(Find("event Wave 1")->at, 1.9, 2 * kFrame);
}

TEST_F(SpineControllerTest, StoppingOverARunningAnimationInterruptsItForGood) {
  controller->InitValue();
  bool firstCompleted = false;
  controller->PlayAnimation(Wave(), false, true, [&] { firstCompleted = true; });
  StepSeconds(0.5);
  // The last argument asks to stop what is running. At 0.5 s Wave has passed its first event but
  // not its second or its end, and the 2 s that follow would bring out either one if a watcher
  // survived.
  controller->PlayAnimation({"Idle", {}}, true, false, nullptr, true);
  StepSeconds(2.0);
  EXPECT_FALSE(firstCompleted);
  ASSERT_NE(Find("stopped Wave"), nullptr);
  EXPECT_EQ(Find("ended Wave"), nullptr);
  EXPECT_EQ(Find("event Wave 1"), nullptr) << "its event watcher went with it";
  EXPECT_EQ(controller->currentAnim, "Idle");
  EXPECT_TRUE(controller->loop);

  // A looping animation has no end of its own, so stopping it is reported as interrupted, and the
  // current name is cleared.
  controller->StopCurrentAnimation();
  EXPECT_NE(Find("stopped Idle"), nullptr);
  EXPECT_EQ(controller->currentAnim, "");
}

// Sad replaces the head sprite through an attachment key. Without the reset at each start the sad
// face would stay on under every later animation that does not key the head.
TEST_F(SpineControllerTest, EveryStartReturnsTheFigureToItsSetupPose) {
  controller->InitValue();
  controller->PlayAnimation({"Sad", {}}, true);
  StepFrames(2);
  EXPECT_EQ(figure->parts()[1].sprite, "sad_front");
  controller->PlayAnimation({"Idle", {}}, true);
  StepFrames(1);
  EXPECT_EQ(figure->parts()[1].sprite, "head_front") << "Idle keys no head: the setup one shows";
}

// No frame is stepped between a call and its check, so the parts must change inside the call
// itself.
TEST_F(SpineControllerTest, SkinsAndDrawOrderApplyAtOnce) {
  controller->InitValue();
  controller->SetSkin("Back");
  EXPECT_EQ(figure->parts()[0].sprite, "body_back");
  controller->SetAnimOrder("Character", 40);
  EXPECT_EQ(figure->sortingLayerName, "Character");
  // Parts keep their index from the look (body 0, head 1) whatever the skin. Only the sorting
  // order follows the skin's draw order: the head comes first and takes 40, the body takes 41.
  EXPECT_EQ(figure->parts()[1].sortingOrder, 40) << "the back skin draws the head first";
  EXPECT_EQ(figure->parts()[0].sortingOrder, 41);
  // An unknown skin is logged and the current one stays, so the figure never loses its sprites.
  controller->SetSkin("Side");
  EXPECT_TRUE(LogContains("no skin \"Side\""));
  EXPECT_EQ(figure->parts()[0].sprite, "body_back");
  // With the order left out, just the layer changes and the earlier 40 is kept.
  controller->SetAnimOrder("Front");
  EXPECT_EQ(figure->sortingOrder, 40);
}

TEST_F(SpineControllerTest, StagesMapToAnimationNames) {
  auto* piggy = platform::CreateGameObject("piggy");
  piggy->AddComponent<platform::SkeletonAnimation>()->SetSkeletonData(
      figure->skeleton()->sharedData());
  auto* stage = piggy->AddComponent<SpineAnimationStage>();
  // The table pairs an animation name with a stage stored as an int. A stage missing from it is
  // logged when played, and the name lookup returns an empty optional.
  stage->animationStages = {{"Idle", static_cast<int>(AnimationStageType::PIGGY_TYPE1_IDLE)},
                            {"Wave", static_cast<int>(AnimationStageType::PIGGY_TYPE1_GET_COIN)}};
  stage->InitValue();
  bool done = false;
  stage->PlayAnimation(AnimationStageType::PIGGY_TYPE1_GET_COIN, false, true, [&] { done = true; });
  EXPECT_EQ(stage->currentAnim, "Wave");
  StepSeconds(1.3);
  EXPECT_TRUE(done);
  stage->PlayAnimation(AnimationStageType::PIGGY_TYPE2_IDLE, true, true);
  EXPECT_TRUE(LogContains("Cannot find animation PIGGY_TYPE2_IDLE!"));
  EXPECT_EQ(stage->GetAnimationName(AnimationStageType::PIGGY_TYPE1_IDLE), "Idle");
  EXPECT_FALSE(stage->GetAnimationName(AnimationStageType::DIAMOND_TYPE3_IDLE).has_value());
}

// Watchers on the figure's own object would go away with it, so a separate host is what makes this
// case matter. The figure dies after two frames, before the first event at 0.3 s. The log belongs
// to the fixture and can still be read afterwards, but the controller pointer can't.
TEST_F(SpineControllerTest, DestroyingTheFigureMidAnimationStopsItsWatchers) {
  auto* host = platform::CreateGameObject("host")->AddComponent<SpineAnimationStage>();
  controller->InitValue(host);  // the watchers run on another object
  controller->PlayAnimation(Wave(), false, true);
  StepFrames(2);
  platform::Destroy(controller->gameObject());
  StepSeconds(1.5);  // the routines would have reached the controller here
  EXPECT_EQ(Find("ended Wave"), nullptr);
}

class FlipBookTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    host = platform::CreateGameObject("tip")->AddComponent<Host>();
  }
  // An empty component: the flip book needs one to run its routine on.
  struct Host : platform::Component {};
  Host* host = nullptr;
  std::vector<std::pair<std::string, double>> shown;
  // The target records each sprite and its time instead of drawing it, and captures the fixture,
  // which has to outlive the running book.
  AnimationSheetManager::SpriteTarget Target() {
    return [this](const std::string& s) { shown.emplace_back(s, Time::time()); };
  }
};

// At 10 frames a second the sprites show at 0, 0.1, 0.2 and 0.3 s, and completion follows at 0.4,
// so the last sprite gets its full interval too. The per-frame callback counts from 1.
TEST_F(FlipBookTest, FramesAtTheirRateAndCompletionOneIntervalAfterTheLast) {
  std::vector<int> runs;
  double completedAt = -1;
  auto handle = AnimationSheetManager::PlayAnimationFPS(
      Target(), {"a", "b", "c", "d"}, 10, false, host, [&](int n) { runs.push_back(n); },
      [&] { completedAt = Time::time(); });
  EXPECT_TRUE(handle);
  StepSeconds(1.0);
  ASSERT_EQ(shown.size(), 4u);
  const char* names[] = {"a", "b", "c", "d"};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(shown[i].first, names[i]);
    EXPECT_NEAR(shown[i].second, 0.1 * static_cast<double>(i), 1.5 * kFrame) << i;
  }
  EXPECT_EQ(runs, (std::vector<int>{1, 2, 3, 4}));
  EXPECT_NEAR(completedAt, 0.4, 1.5 * kFrame);
}

// With the time scale at 0 game time stands still, so this book advances by real time alone; the
// last argument asks for that. Recorded times would all be equal here, so the test counts sprites
// instead. The 0.2 s cover the whole book, which gives each of its two sprites 0.1 s.
TEST_F(FlipBookTest, LoopsStopsAndRunsInRealTime) {
  Time::SetTimeScale(0);
  auto handle = AnimationSheetManager::PlayAnimationTime(Target(), {"a", "b"}, 0.2f, true, host,
                                                         nullptr, nullptr, true);
  StepSeconds(0.0);
  for (int i = 0; i < 33; ++i) StepFrames(1);  // 0.55 real seconds: 0, .1, .2, .3, .4, .5
  ASSERT_EQ(shown.size(), 6u);
  EXPECT_EQ(shown[2].first, "a") << "a looping book starts again at the first sprite";
  AnimationSheetManager::StopAnimation(host, handle);
  // Half a second more, in which a book still running would have shown about five further sprites.
  StepFrames(30);
  EXPECT_EQ(shown.size(), 6u);

  // A rate of zero or an empty sprite list starts nothing and returns a handle that tests false.
  EXPECT_FALSE(AnimationSheetManager::PlayAnimationFPS(Target(), {"a"}, 0, false, host));
  EXPECT_FALSE(AnimationSheetManager::PlayAnimationFPS(Target(), {}, 10, true, host));
  KVR::Animation::SpriteSheetSO sheet{{"x", "y", "z"}};
  EXPECT_EQ(sheet.ReverseList(), (std::vector<std::string>{"z", "y", "x"}));
}

// The looks shipped in the assets: every figure can play every name the game asks of it.
TEST(CharacterLooksTest, EveryLookHasItsSkinsAndNamedAnimations) {
  const AnimationType human[] = {AnimationType::Run_c,         AnimationType::Idle,
                                 AnimationType::Sad,           AnimationType::Idle_Cook1,
                                 AnimationType::Run_CarryFood, AnimationType::Idle_Talk,
                                 AnimationType::Idle_Sleep};
  struct Case {
    const char* look;
    std::vector<std::string> skins;
    std::vector<std::string> animations;
  };
  // Names come from the same conversion the enum uses, so renaming an animation there without
  // changing the looks fails here.
  std::vector<std::string> humanNames;
  for (AnimationType a : human) humanNames.push_back(AnimationTypeName(a));
  const Case cases[] = {
      {"skeletons/guest.json", {"Front", "Back"}, humanNames},
      {"skeletons/staff.json", {"Front", "Back"}, humanNames},
      {"skeletons/guide.json", {"Front", "Back"}, humanNames},
      {"skeletons/alien.json",
       {"Front", "Back"},
       {AnimationTypeName(AnimationType::Alien_FlyinandOut),
        AnimationTypeName(AnimationType::Alien_Idle)}},
      {"skeletons/box.json", {"Front"}, {"Born", "Idle", "Death"}},
  };
  for (const Case& c : cases) {
    std::shared_ptr<const platform::SkeletonData> data;
    // A look that does not load is reported as a failure and skipped, so the remaining looks are
    // still checked.
    try {
      data = platform::SkeletonData::Load(c.look);
    } catch (const platform::ContentError& e) {
      ADD_FAILURE() << e.what();
      continue;
    }
    for (const auto& s : c.skins) EXPECT_NE(data->FindSkin(s), nullptr) << c.look << " " << s;
    for (const auto& a : c.animations) {
      EXPECT_NE(data->FindAnimation(a), nullptr) << c.look << " " << a;
    }
    // Every entry an animation shows exists in every skin, so no skin draws a hole.
    for (const auto& anim : data->animations) {
      for (const auto& tl : anim.attachments) {
        for (const auto& k : tl.keys) {
          for (const auto& skin : data->skins) {
            // The key's entry name must be present in the skin; an entry with an empty sprite
            // passes here, as in the atlas test below, which skips it.
            EXPECT_TRUE(skin.sprites.count(k.name))
                << c.look << " " << anim.name << " " << k.name << " in " << skin.name;
          }
        }
      }
    }
  }
}

// Every sprite a shipped look puts on a part is painted into the atlas, so no figure on the
// floor is missing its body, its hair or its tray.
TEST(CharacterLooksTest, EverySpriteTheLooksNameIsInTheAtlas) {
  platform::SpriteAtlas atlas;
  platform::PaintDefaultArt(atlas, nullptr);  // emoji as named placeholders
  atlas.Pack();
  int looks = 0;
  // Walks the folder instead of a fixed list, so a newly added look is checked without touching
  // this test.
  for (const auto& entry : std::filesystem::directory_iterator(
           std::filesystem::path(SNACKBAR_TEST_ASSETS) / "skeletons")) {
    std::string name = "skeletons/" + entry.path().filename().string();
    std::shared_ptr<const platform::SkeletonData> data;
    try {
      data = platform::SkeletonData::Load(name);
    } catch (const platform::ContentError&) {
      continue;  // shared motion tables are not looks
    }
    // A file that parses but has no parts draws nothing and is not counted as a look.
    if (data->parts.empty()) continue;
    ++looks;
    for (const auto& skin : data->skins) {
      for (const auto& [entryName, sprite] : skin.sprites) {
        if (!sprite.empty()) {
          EXPECT_NE(atlas.Get(sprite), nullptr) << name << " " << skin.name << " " << entryName;
        }
      }
    }
  }
  // Without this the test would pass on an empty folder, since the loop would have checked
  // nothing.
  EXPECT_GT(looks, 5) << "the looks folder was found";
}

}  // namespace
