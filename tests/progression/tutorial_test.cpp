// The tutorial's stage machine: a map resumes at its saved stage, a stage activated by the
// click that completed the one before starts at once, any other waits for its own channel,
// completions count once and only for numbered stages, and a stage about the first line's
// panel completes silently when the panel is already open. The guide points at the current
// stage's target (on the interface or in the map, bringing the camera to it) and says the
// stage's line; the shipped opening stages all have their line in every language. The special
// kinds: a message box with skip and next, a forced tip, a stage for a fully levelled map, and
// buttons registering as the targets of the stages they complete.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/channel_assets.h"
#include "floor/table_info_base.h"
#include "maps/game_layer_update.h"
#include "platform/camera.h"
#include "platform/collider_2d.h"
#include "platform/graphic.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/localization.h"
#include "platform/render_device.h"
#include "platform/screen.h"
#include "platform/sorting_layers.h"
#include "platform/sprite_renderer.h"
#include "platform/touch_camera.h"
#include "platform/ui_builder.h"
#include "production/product_machine.h"
#include "production/product_machine_level.h"
#include "production/production_fixture.h"
#include "progression/marketing_element.h"
#include "progression/tutorial_guide.h"
#include "progression/tutorial_manager.h"
#include "progression/tutorial_stage.h"
#include "progression/un_mask.h"
#include "support/localization_setup.h"
#include "ui/button_animation_kinds.h"
#include "ui/noti.h"

namespace {

// Base fixture for the stage machine's tests: one bound map, one manager, and two listeners that
// record what the tutorial raises. Tests build stages with Stage(), drive them with Raise(), then
// compare the saved stage, the number of activations and the list of completions.
class TutorialTest : public production_test::ProductionTest {
 protected:
  // The base set-up comes first, since BindMap and the event channels used below belong to the
  // game it prepares.
  void SetUp() override {
    ProductionTest::SetUp();
    map_ = &BindMap("maps/town_0", 0);
    manager_ = platform::CreateGameObject("Tutorial")->AddComponent<TutorialManager>();
    // Counts how often the tutorial asks for a stage to be pointed at. A stage that completes
    // silently leaves this count alone.
    auto* activate =
        GameManager::Instance().GetEvent<VoidEventChannel>(EventNameType::TUTORIAL_ACTIVATE);
    // The number beside the owner tells this fixture's listeners apart: 1 and 2 are taken here,
    // and tests further down bind 3 and 4. Give a new listener on the same fixture a number of its
    // own.
    activate->Register(Listener<>::Bind(this, 1, [this] { ++activations_; }));
    // The completion event carries the stage's number, so the recorded list shows order and
    // repeats as well as the count.
    auto* complete =
        GameManager::Instance().GetEvent<IntEventChannel>(EventNameType::TUTORIAL_COMPLETE);
    complete->Register(Listener<int>::Bind(this, 2, [this](int s) { completed_.push_back(s); }));
  }

  // A numbered stage (or a self-arming one with stage -1) on the named channels.
  TutorialStage* Stage(int stage, const std::string& activate, const std::string& next,
                       TutorialType type = TutorialType::NONE) {
    // The channels are named here and reached by the same names in Raise(), so a misspelt name in
    // a test gives a stage that silently waits.
    TutorialStats stats;
    stats.stage = stage;
    stats.tutorialType = type;
    stats.eventChannelActivate = activate;
    stats.eventChannelNextStage = next;
    // The stage hangs under the manager's object, but being a child does not enlist it; that
    // happens below for numbered stages.
    auto* s =
        platform::CreateGameObject("Stage", manager_->gameObject())->AddComponent<TutorialStage>();
    s->Setup(stats);
    // A stage numbered -1 stays out of the manager's list. The test has to call Init() on it or
    // put it in autoStages itself.
    if (stage >= 0) manager_->stages.push_back(s);
    return s;
  }
  // This name hides the base fixture's Raise, which takes an EventNameType. A test that wants the
  // game's own events has to write ProductionTest::Raise.
  static void Raise(const std::string& channel) {
    ChannelAssets::Get<VoidEventChannel>(channel).RaiseEvent();
  }
  // The saved number is the index of the stage to run next: 0 on a new map, 1 once stage 0 is
  // done, and one past the last index when nothing is left.
  int Saved() const { return map_->levelData->tutorialStage; }

  // Points at the stats BindMap returned; the fixture does not own them. Writing
  // levelData->tutorialStage through it before StartTutorial() imitates a relaunch.
  MapStats* map_ = nullptr;
  TutorialManager* manager_ = nullptr;
  int activations_ = 0;
  // Stage numbers in the order they completed, with -1 for a self-arming stage.
  std::vector<int> completed_;
};

// Traces three stages through one session: activations go 1 at Start, 2 at Click A, stay 2 at
// Click B because nothing listens for it as a trigger, and reach 3 at Later.
TEST_F(TutorialTest, ClicksChainTheStagesAndAStageWithItsOwnTriggerWaits) {
  Stage(0, "Start", "Click A");
  Stage(1, "Click A", "Click B");  // chained to stage 0's click
  Stage(2, "Later", "Click C");
  manager_->StartTutorial();
  EXPECT_EQ(activations_, 0);
  // Click A is both stage 0's completion and stage 1's trigger. Raised too early it must do
  // neither, which the activation count of exactly 1 after Start confirms for stage 1.
  Raise("Click A");
  EXPECT_EQ(completed_.size(), 0u) << "a stage that has not started ignores its click";

  Raise("Start");
  EXPECT_EQ(activations_, 1);
  // One raise does two things in order: it completes stage 0, moving the saved number to 1, and
  // then starts stage 1 as the new current stage.
  Raise("Click A");
  EXPECT_EQ(Saved(), 1);
  EXPECT_EQ(activations_, 2) << "the click that completed stage 0 started stage 1";
  Raise("Click A");
  EXPECT_EQ(Saved(), 1) << "a completed stage counts once";

  Raise("Click B");
  EXPECT_EQ(Saved(), 2);
  EXPECT_EQ(activations_, 2) << "stage 2 waits for its own trigger";
  // Stage 2 is current but has not had its trigger, so its completing click is ignored and the
  // saved number stays 2.
  Raise("Click C");
  EXPECT_EQ(Saved(), 2);
  Raise("Later");
  Raise("Click C");
  EXPECT_EQ(Saved(), 3);
  EXPECT_EQ(completed_, (std::vector<int>{0, 1, 2}));
  // Both channels once started a stage; with the saved number at 3, past the last index 2, neither
  // may add to the count of 3.
  Raise("Start");
  Raise("Click A");
  EXPECT_EQ(activations_, 3) << "finished stages never point again";
}

// Both stages share the trigger Start, so it is the saved number alone that decides which of them
// answers.
TEST_F(TutorialTest, AMapResumesAtItsSavedStage) {
  // Set before StartTutorial(), as a loaded save would be.
  map_->levelData->tutorialStage = 1;
  Stage(0, "Start", "Click A");
  Stage(1, "Start", "Click B");
  manager_->StartTutorial();
  Raise("Start");
  // Stage 0's click finds nothing to complete: the save already stands past it, so neither the
  // number nor the completion list changes.
  Raise("Click A");
  EXPECT_EQ(Saved(), 1) << "stage 0 was done before the restart";
  Raise("Click B");
  EXPECT_EQ(Saved(), 2);
  EXPECT_EQ(completed_, (std::vector<int>{1}));

  // Past the last stage nothing runs.
  Raise("Start");
  // Still the single activation of stage 1: the saved number is 2 and the list holds indices 0 and
  // 1.
  EXPECT_EQ(activations_, 1);
}

// Stage 1 normally starts on Click A, but a relaunch lost that click. Without the fallback to the
// first stage's trigger, a player who quit there would be stuck.
TEST_F(TutorialTest, ARestartAtAChainedStageStartsItWithTheFirstStagesTrigger) {
  map_->levelData->tutorialStage = 1;
  Stage(0, "Start", "Click A");
  Stage(1, "Click A", "Click B");
  Stage(2, "Click B", "Click C");
  manager_->StartTutorial();
  Raise("Start");
  EXPECT_EQ(activations_, 1) << "the click that started stage 1 was before the restart";
  // Completes stage 1 and, in the same raise, starts stage 2 through its own trigger: the fallback
  // applies to the stage resumed at, not to the ones after it.
  Raise("Click B");
  EXPECT_EQ(Saved(), 2);
  EXPECT_EQ(activations_, 2) << "within the session the chain goes on as before";
  // Stage 2 is already running, so the first stage's trigger must not start it a second time.
  Raise("Start");
  EXPECT_EQ(activations_, 2);
}

// A stage numbered -1 runs beside the main chain. It reports its completion with -1 but leaves the
// saved number at 0, so it can never skip a numbered stage.
TEST_F(TutorialTest, ASelfArmingStageCompletesWithoutCounting) {
  TutorialStage* side = Stage(-1, "Ten bought", "Click Z");
  // Init() arms it directly; StartTutorial() is not called here and the manager does not hold the
  // stage.
  side->Init();
  Raise("Ten bought");
  Raise("Click Z");
  EXPECT_EQ(Saved(), 0);
  EXPECT_EQ(completed_, (std::vector<int>{-1}));
}

TEST_F(TutorialTest, TheFirstLinesPanelAlreadyOpenCompletesItsStageWithoutPointing) {
  platform::GameObject* panel = platform::CreateGameObject("Panel");
  // The stage looks at the first registered line, so this one is put in the registry by hand with
  // just a content panel and no machines.
  auto* line = platform::CreateGameObject("Line")->AddComponent<ProductMachineLevel>();
  line->content = panel;
  registry_->machineLevels.push_back(line);
  Stage(0, "Start", "Open line", TutorialType::CHECK_UPGRADE_MACHINE_OPEN);
  manager_->StartTutorial();
  Raise("Start");
  // The saved number moves with the activation count still 0: the arrow never appears for
  // something the player has already done.
  EXPECT_EQ(Saved(), 1);
  EXPECT_EQ(activations_, 0);

  // Closed, the stage points at it and waits for the click.
  map_->levelData->tutorialStage = 0;
  // Now the same kind of stage meets a closed panel and has to behave like an ordinary one.
  panel->SetActive(false);
  // The new channel names keep this stage apart from the first one, whose object still exists and
  // still knows the old names.
  TutorialStage* again =
      Stage(0, "Start again", "Open line again", TutorialType::CHECK_UPGRADE_MACHINE_OPEN);
  // Stage() has already appended the new stage behind the old one, and both are numbered 0. The
  // assignment leaves just the new one, so index and number agree again.
  manager_->stages = {again};
  manager_->StartTutorial();
  Raise("Start again");
  EXPECT_EQ(activations_, 1);
  EXPECT_EQ(Saved(), 0);
  Raise("Open line again");
  EXPECT_EQ(Saved(), 1);
}

// Covers both orders of events: the stage waiting before the last level-up, and the last level-up
// coming before the stage.
TEST_F(TutorialTest, AMapLevelledUpStageStartsAtOnceWhenEveryLineIsAlreadyAtItsTop) {
  production_test::RecordingZone zone;
  std::vector<ProductMachineLevel*> lines = SpawnLines(*map_, &zone);
  ASSERT_FALSE(lines.empty());
  StartGame();  // the lines take their saved levels
  Stage(0, "Map levelled", "Claim", TutorialType::CHECK_DONE_MAP_UP);
  manager_->StartTutorial();
  EXPECT_EQ(activations_, 0) << "a line below its top: the stage waits for its channel";
  Raise("Map levelled");
  EXPECT_EQ(activations_, 1);
  Raise("Claim");
  EXPECT_EQ(Saved(), 1);

  // The last level-up came before the stage began to wait: its raise will not come again.
  map_->levelData->tutorialStage = 0;
  // Writes the level straight into the data, without a level-up and so without a raise. The stage
  // has to find the state out for itself.
  for (ProductMachineLevel* line : lines) {
    line->productMachineData->exp = line->productStats->MaxLevel();
  }
  // Stage() runs first and appends to this same list; the assignment then replaces the whole list,
  // so just the new stage remains at index 0.
  manager_->stages = {
      Stage(0, "Map levelled again", "Claim again", TutorialType::CHECK_DONE_MAP_UP)};
  manager_->StartTutorial();
  // Rises from 1 to 2 with no raise in between: StartTutorial() itself noticed that every line is
  // at its top.
  EXPECT_EQ(activations_, 2);
  Raise("Claim again");
  EXPECT_EQ(Saved(), 1);
}

// The marketing stage points at the line that earns most per second with its open machines.
TEST_F(TutorialTest, TheMarketingStagePicksTheLineEarningMostPerSecond) {
  production_test::RecordingZone zone;
  // The map is loaded apart from the fixture's bound one because the comparison needs two lines;
  // the test holds it to its end, as the lines were spawned from it.
  std::unique_ptr<MapStats> diner = MapStats::Load("maps/diner");
  std::vector<ProductMachineLevel*> lines = SpawnLines(*diner, &zone);
  ASSERT_EQ(lines.size(), 2u);
  StartGame();
  // Opens or closes a whole line at once by setting the flag on its machines, with no purchase and
  // no event.
  auto open = [](ProductMachineLevel* line, bool on) {
    for (ProductMachine* machine : line->productMachines) machine->isUnlock = on;
  };
  // One row per situation. The lines are reused from row to row, so the loop sets both open flags
  // and both rates every time.
  struct Case {
    const char* what;
    bool open0, open1;
    // A smaller factor means shorter cooking and so more earned per second: 1e-3 cooks a thousand
    // times faster, enough to outweigh the difference in what the two lines' products earn.
    float rate0, rate1;  // cooking-time factors
    // Index into the spawned lines, or -1 when no line earns anything.
    int best;
  };
  const Case cases[] = {
      {"no machine open: nothing earns", false, false, 1, 1, -1},
      {"only the second line cooks", false, true, 1, 1, 1},
      {"the first cooks a thousand times faster", true, true, 1e-3f, 1, 0},
      {"the second cooks a thousand times faster", true, true, 1, 1e-3f, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    open(lines[0], c.open0);
    open(lines[1], c.open1);
    lines[0]->upgradeCooldownRate = c.rate0;
    lines[1]->upgradeCooldownRate = c.rate1;
    // Called directly on the lines, so no stage, channel or guide takes part; the guide's use of
    // the result has its own test further down.
    EXPECT_EQ(TutorialStage::BestMarketingLine(lines), c.best);
  }
}

// Checks that a button finds its stages by channel: whatever completes on the channel the button
// raises takes that button as a target.
TEST_F(TutorialTest, StartedButtonsBecomeTheTargetsOfTheStagesTheirClickCompletes) {
  TutorialStage* numbered = Stage(0, "Start", "Click A");
  TutorialStage* side = Stage(-1, "Side", "Click A");
  // Stage() leaves self-arming stages out of the manager's list, so this one is enlisted by hand;
  // registration has to look through both lists.
  manager_->autoStages.push_back(side);
  TutorialStage* other = Stage(1, "Start", "Click B");
  auto button = [](const std::string& channel) {
    auto* b = platform::CreateGameObject("Button")->AddComponent<ButtonAnimationClick>();
    b->eventChannelOnClick = &ChannelAssets::Get<VoidEventChannel>(channel);
    return b;
  };
  ButtonAnimationClick* early = button("Click A");
  // A button without a channel. It still counts as registered but can be no stage's target.
  ButtonAnimationClick* silent =
      platform::CreateGameObject("Label")->AddComponent<ButtonAnimationClick>();
  ButtonAnimationClick* late = button("Click A");
  // Started in the other order than they were made.
  ProductionTest::Raise(EventNameType::START_GAME);
  // Clears whatever starting the buttons has registered, in the manager and in both stages, so
  // that the calls below alone decide the contents and the order.
  manager_->buttonAnimationBases.clear();
  numbered->buttonTargets.clear();
  side->buttonTargets.clear();
  // The last entry repeats the first: four calls, three different buttons. The repeat must add
  // nothing to the manager or to the stages' targets.
  for (ButtonAnimationBase* b :
       {static_cast<ButtonAnimationBase*>(late), static_cast<ButtonAnimationBase*>(silent),
        static_cast<ButtonAnimationBase*>(early), static_cast<ButtonAnimationBase*>(late)}) {
    manager_->RegisterButton(b);
  }
  EXPECT_EQ(manager_->buttonAnimationBases.size(), 3u) << "a button registers once";
  // Targets keep the order of registration, not of creation, so late stands before early. The
  // button without a channel is missing.
  const std::vector<ButtonAnimationBase*> expected{late, early};
  EXPECT_EQ(numbered->buttonTargets, expected);
  EXPECT_EQ(side->buttonTargets, expected) << "self-arming stages take their buttons too";
  EXPECT_TRUE(other->buttonTargets.empty());
  EXPECT_EQ(numbered->Targets(),
            (std::vector<platform::GameObject*>{late->gameObject(), early->gameObject()}));

  // A button that is gone is no target; one that never started is still found in the scene.
  platform::Destroy(late->gameObject());
  // Lets a frame pass so the destruction has taken effect before the targets are read again.
  StepFrames(1);
  // Made after the last stepped frame, so it has had no chance to start and register. Targets()
  // has to find it by searching the scene, and puts it after the registered one.
  ButtonAnimationClick* unstarted = button("Click A");
  EXPECT_EQ(numbered->Targets(),
            (std::vector<platform::GameObject*>{early->gameObject(), unstarted->gameObject()}));
}

}  // namespace

namespace {

namespace fs = std::filesystem;
using platform::GameObject;

// Adds what the guide needs to the stage machine: a camera with pan limits, a screen of known
// size, a HUD canvas and the guide itself. The known size lets tests give tap points and
// rectangles in exact pixels.
class TutorialGuideTest : public TutorialTest {
 protected:
  // The stage machine comes first and the guide last, once the camera, screen size, localization
  // and canvas it works with exist.
  void SetUp() override {
    TutorialTest::SetUp();
    testing_support::SetUpLocalization();
    GameObject* camObj = platform::CreateGameObject("Main Camera");
    camObj->transform().SetPosition({0, 0, -10});
    camera_ = camObj->AddComponent<platform::Camera>();
    // Half the height of the view: 10 world units over 1920 pixels make 192 pixels to a unit. From
    // (0, 0) the camera sees y from -5 to 5.
    camera_->orthographicSize = 5;
    touch_ = camObj->AddComponent<platform::MobileTouchCamera>();
    // With these limits the camera may travel far up but little down, which leaves room for the
    // off-screen target at y = 20.
    touch_->boundaryMin = {-6, -10};
    touch_->boundaryMax = {6, 40};
    // A device that draws nothing but reports the phone-shaped size, matching the screen size set
    // next.
    platform::Graphics::Install(std::make_unique<platform::NullRenderDevice>(1080, 1920), nullptr);
    platform::Screen::SetSize(1080, 1920);
    hud_ = platform::ui::ScreenCanvas("Hud");
    guide_ = BuildTutorialGuide();
  }

  GameObject* HudButton(const std::string& channel, platform::Vector2 at) {
    // The offset is counted from the middle of the screen at (540, 960). A button at (-200, 0) is
    // therefore tapped at (340, 960).
    GameObject* o =
        platform::ui::Place(platform::ui::Object("Button", hud_), {0.5f, 0.5f}, at, {120, 120});
    // The image gives the button a graphic for a tap to land on.
    platform::ui::AddImage(o, "");
    o->AddComponent<ButtonAnimationClick>()->eventChannelOnClick =
        &ChannelAssets::Get<VoidEventChannel>(channel);
    return o;
  }
  // A button of 100 x 50 canvas units on a canvas in the map, 100 units to a world unit.
  GameObject* WorldCanvasButton(const std::string& channel, platform::Vector3 at) {
    // The canvas has no parent and stands at a point of the map, so the button on it moves across
    // the screen with the camera, unlike one on the HUD.
    GameObject* canvas = platform::ui::Object("Popups", nullptr);
    canvas->transform().SetPosition(at);
    // At this scale the button is 1 x 0.5 world units, which the test camera shows as 192 x 96
    // pixels.
    canvas->transform().SetLocalScale({0.01f, 0.01f, 1});
    canvas->AddComponent<platform::Canvas>()->renderMode = platform::RenderMode::WorldSpace;
    GameObject* o = platform::ui::Place(platform::ui::Object("Button", canvas), {0.5f, 0.5f},
                                        {0, 0}, {100, 50});
    platform::ui::AddImage(o, "");
    o->AddComponent<ButtonAnimationClick>()->eventChannelOnClick =
        &ChannelAssets::Get<VoidEventChannel>(channel);
    return o;
  }
  void TapAt(platform::Vector2 screen) {
    // Press and release are fed in separate frames, so the input sees a whole click. A tap thus
    // takes two frames, and whatever it triggers has happened when this returns.
    platform::Input::PushPointerDown(screen);
    StepFrames(1);
    platform::Input::PushPointerUp(screen);
    StepFrames(1);
  }
  // The hole's middle and size in screen pixels (the overlay is at scale 1 on this screen).
  platform::Rect Hole() const {
    platform::Vector3 c[4];
    // The corners run from the lower left round to the upper right, so 0 and 2 are the opposite
    // ones that span the rectangle.
    guide_->spotlight->mask->GetWorldCorners(c);
    return platform::Rect::MinMax({c[0].x, c[0].y}, {c[2].x, c[2].y});
  }
  GameObject* WorldButton(const std::string& channel, platform::Vector3 at) {
    GameObject* o = platform::CreateGameObject("Box");
    o->transform().SetPosition(at);
    // The collider is the button's hit shape and gives it a size: one unit square, 192 pixels a
    // side on this screen.
    o->AddComponent<platform::BoxCollider2D>()->size = {1, 1};
    o->AddComponent<SpringyButtonAnimation>()->eventChannelOnClick =
        &ChannelAssets::Get<VoidEventChannel>(channel);
    return o;
  }
  // A stage with a line to say. The message is a key into the guide's table, not the text itself,
  // and has to be set before the stage starts.
  TutorialStage* Said(int stage, const std::string& activate, const std::string& next,
                      const std::string& message) {
    TutorialStage* s = Stage(stage, activate, next);
    s->message = message;
    return s;
  }
  // Looks the key up in whatever locale is selected, so it suits tests that leave the locale
  // alone. The one that switches to Vietnamese compares with the guide's own Message() instead.
  static std::string English(const std::string& key) {
    return platform::Localization::Instance().Evaluate(TutorialGuide::kMessageTable, key, {});
  }
  // Comparable with ScreenPointAbove() as it stands, because the overlay's units are pixels here.
  platform::Vector3 ArrowAt() const { return guide_->pointer->transform().position(); }

  platform::Camera* camera_ = nullptr;
  platform::MobileTouchCamera* touch_ = nullptr;
  TutorialGuide* guide_ = nullptr;
  GameObject* hud_ = nullptr;
};

TEST_F(TutorialGuideTest, TheArrowAndTheLineMoveFromStageToStage) {
  GameObject* lock = HudButton("Click A", {-200, 0});
  GameObject* buy = HudButton("Click B", {200, 300});
  buy->SetActive(false);  // its panel opens with the click that starts the stage
  Said(0, "Start", "Click A", "open_first_line");
  Said(1, "Click A", "Click B", "buy_first_line");
  manager_->StartTutorial();
  StepFrames(1);
  EXPECT_FALSE(guide_->IsShown()) << "nothing is shown before the first trigger";

  Raise("Start");
  // Long enough for the arrow to arrive and the line to be typed out, so the checks below read the
  // settled state.
  StepSeconds(2);
  ASSERT_EQ(guide_->CurrentTarget(), lock);
  EXPECT_TRUE(guide_->pointer->activeInHierarchy());
  EXPECT_TRUE(guide_->noti->IsPlay());
  EXPECT_TRUE(guide_->box->activeInHierarchy());
  EXPECT_EQ(guide_->text->text, English("open_first_line"));
  // English() would hand back the same wrong value as the guide if the key were missing; this
  // rules out both of them just showing the key.
  EXPECT_NE(guide_->text->text, "open_first_line") << "the line comes from the table";
  const platform::Vector3 top = TutorialGuide::ScreenPointAbove(lock);
  // Sideways the arrow sits on the target to within a pixel; upwards it is merely required to be
  // higher.
  EXPECT_NEAR(ArrowAt().x, top.x, 1);
  EXPECT_GT(ArrowAt().y, top.y) << "the arrow stands over the target";
  for (platform::Graphic* g : guide_->pointer->GetComponentsInChildren<platform::Graphic>()) {
    EXPECT_FALSE(g->raycastTarget) << g->gameObject()->name() << " would take the target's tap";
  }
  for (platform::Graphic* g : guide_->box->GetComponentsInChildren<platform::Graphic>()) {
    EXPECT_FALSE(g->raycastTarget) << g->gameObject()->name() << " would take the target's tap";
  }

  // The stage's button is on a panel that is not open: the guide points at the button that
  // opens it, the one of the stage before.
  Raise("Click A");
  StepFrames(1);
  // The line already belongs to stage 1 while the arrow stays on stage 0's button: what is said
  // and what is pointed at are chosen separately.
  EXPECT_EQ(guide_->CurrentTarget(), lock);
  EXPECT_EQ(guide_->Message(), English("buy_first_line"));
  // Now neither the stage's own button nor the fallback is visible, so there is no target left at
  // all.
  lock->SetActive(false);
  StepFrames(1);
  EXPECT_EQ(guide_->CurrentTarget(), nullptr) << "a hidden button is not pointed at";
  EXPECT_FALSE(guide_->pointer->activeSelf());
  EXPECT_EQ(guide_->spotlight->Target(), nullptr) << "nothing to tap, nothing dimmed";
  // No channel is raised here: the guide has to notice by itself, while stepping frames, that the
  // stage's button has appeared.
  buy->SetActive(true);
  StepSeconds(2);
  ASSERT_EQ(guide_->CurrentTarget(), buy);
  EXPECT_TRUE(guide_->noti->IsPlay());
  EXPECT_NEAR(ArrowAt().x, TutorialGuide::ScreenPointAbove(buy).x, 1);
  EXPECT_EQ(guide_->text->text, English("buy_first_line"));

  Raise("Click B");
  // The last stage is done, so the arrow and the box both go.
  StepFrames(1);
  EXPECT_FALSE(guide_->IsShown());
  EXPECT_FALSE(guide_->pointer->activeSelf());
  EXPECT_FALSE(guide_->box->activeSelf());
}

// The marketing stage's targets are the rows' start buttons: it points at the best line's row,
// wherever that row stands in the list.
TEST_F(TutorialGuideTest, TheMarketingStagePointsAtTheRowOfTheBestLine) {
  production_test::RecordingZone zone;
  std::unique_ptr<MapStats> diner = MapStats::Load("maps/diner");
  std::vector<ProductMachineLevel*> lines = SpawnLines(*diner, &zone);
  ASSERT_EQ(lines.size(), 2u);
  StartGame();
  // With every machine open, the cooking rates alone decide which line is best.
  for (ProductMachineLevel* line : lines) {
    for (ProductMachine* machine : line->productMachines) machine->isUnlock = true;
  }
  // The best line is first the second one, then the first. A guide that simply took the first or
  // the last row would fail one of the two rounds.
  for (int best : {1, 0}) {
    SCOPED_TRACE(best);
    // A channel for each round, so the buttons of the round before are not targets of this round's
    // stage.
    const std::string channel = "Start campaign " + std::to_string(best);
    std::vector<GameObject*> rows;
    for (size_t i = 0; i < lines.size(); ++i) {
      rows.push_back(HudButton(channel, {static_cast<float>(i) * 300 - 150, 0}));
      // The row names its line. That link, not the row's place in the list, is how the best line
      // leads to a button.
      rows.back()->AddComponent<MarketingElement>()->productMachineLevel = lines[i];
    }
    lines[static_cast<size_t>(best)]->upgradeCooldownRate = 1e-3f;
    lines[static_cast<size_t>(1 - best)]->upgradeCooldownRate = 1;
    // Drops the last round's stage and rewinds the save, so the new stage 0 is the current one.
    manager_->stages.clear();
    map_->levelData->tutorialStage = 0;
    Stage(0, "Open marketing " + std::to_string(best), channel,
          TutorialType::MARKETING_CHECK_MACHINE);
    manager_->StartTutorial();
    Raise("Open marketing " + std::to_string(best));
    StepSeconds(2);
    EXPECT_EQ(guide_->CurrentTarget(), rows[static_cast<size_t>(best)]);
    Raise(channel);
    StepFrames(1);
    // Hides this round's rows, so the next round starts with none of them in view.
    for (GameObject* row : rows) row->SetActive(false);
  }
}

TEST_F(TutorialGuideTest, TheLineIsTypedOutWholeCharactersAtATime) {
  HudButton("Click A", {0, 0});
  Said(0, "Start", "Click A", "open_first_line");
  // Selected before the stage starts, so that the line is taken in Vietnamese, whose letters often
  // need two or three bytes in UTF-8.
  platform::Localization::Instance().SetSelectedLocale("vi");
  manager_->StartTutorial();
  Raise("Start");
  // Ten frames are enough for typing to begin and too few for it to end; both are checked before
  // the text is looked at.
  StepFrames(10);
  const std::string full = guide_->Message();
  const std::string shown = guide_->text->text;
  EXPECT_TRUE(guide_->IsTyping());
  // Has to stop the test on failure: the check of the next byte below indexes the full line at
  // this length.
  ASSERT_LT(shown.size(), full.size());
  EXPECT_EQ(full.compare(0, shown.size(), shown), 0);
  // In UTF-8 a byte of the form 10xxxxxx continues a letter. Take a three-byte letter E1 BB 9F:
  // cut after E1, the next byte is BB, and BB & C0 is 80, which this refuses. At a whole letter
  // the next byte begins a new one.
  EXPECT_NE(static_cast<unsigned char>(full[shown.size()]) & 0xC0, 0x80)
      << "typing never cuts a Vietnamese letter in half";
  StepSeconds(1);
  EXPECT_EQ(guide_->text->text, full);
}

TEST_F(TutorialGuideTest, AResumedTutorialPointsAtTheSavedStagesTarget) {
  // The save says stage 0 is done, though its button is still on the screen and could be pointed
  // at by mistake.
  map_->levelData->tutorialStage = 1;
  HudButton("Click A", {0, 0});
  GameObject* second = HudButton("Click B", {0, 200});
  Said(0, "Start", "Click A", "open_first_line");
  Said(1, "Click A", "Click B", "buy_first_line");  // its click was in the last session
  manager_->StartTutorial();
  StepFrames(2);
  EXPECT_FALSE(guide_->IsShown());
  // This is stage 0's trigger. It starts stage 1, whose own trigger came before the relaunch.
  Raise("Start");
  StepFrames(2);
  EXPECT_EQ(guide_->CurrentTarget(), second);
  EXPECT_TRUE(guide_->noti->IsPlay()) << "the arrow is drawn, not just placed";
  EXPECT_EQ(guide_->Message(), English("buy_first_line"));
}

TEST_F(TutorialGuideTest, AnOffScreenMapTargetBringsTheCameraAndTheArrowFollows) {
  // The camera at (0, 0) sees up to y = 5, so a box at 20 is well out of view.
  GameObject* box = WorldButton("Click A", {1, 20, 0});
  Said(0, "Start", "Click A", "unbox_machine");
  manager_->StartTutorial();
  Raise("Start");
  // Read straight after the raise with no frame stepped: panning is switched off as the stage
  // starts, before the camera first moves.
  EXPECT_FALSE(touch_->enabled()) << "no panning while the camera moves";
  StepSeconds(1);
  EXPECT_NEAR(camera_->transform()->position().y, 20, 0.01);
  EXPECT_FALSE(touch_->enabled()) << "the spotlight holds the camera";
  EXPECT_TRUE(TutorialGuide::InView(box));
  platform::Vector3 top = TutorialGuide::ScreenPointAbove(box);
  EXPECT_NEAR(ArrowAt().x, top.x, 1);

  // The camera moves: the arrow keeps to the box.
  camera_->transform()->SetPosition({0, 18, -10});
  // Two units down for the camera lift the box 384 pixels on the screen, and one frame must be
  // enough for the arrow to catch up.
  StepFrames(1);
  // Worked out again, since the earlier point belonged to the camera's old position.
  top = TutorialGuide::ScreenPointAbove(box);
  EXPECT_NEAR(ArrowAt().x, top.x, 1);
  EXPECT_GT(ArrowAt().y, top.y);

  Raise("Click A");
  StepFrames(1);
  EXPECT_TRUE(touch_->enabled()) << "the camera is given back with the stage";
}

// Five world units of height on 1920 pixels: 192 pixels to a world unit, the camera's position
// in the middle of the screen. No camera scaler, so the hole is the stage's rate times the
// target, as drawn.
TEST_F(TutorialGuideTest, TheSpotlightSitsOnTheTargetAsDrawnAndFollowsTheCamera) {
  // The same stage setup for the three ways a target can be measured: a rectangle on the
  // interface, a rectangle on a canvas in the map, and a collider.
  struct Case {
    const char* name;
    GameObject* target;
    // Lower left corner, then size. The map button at (1, 2) is 1 x 0.5 units, so it begins half a
    // unit right of the middle and 1.75 units above it: (636, 1296).
    platform::Rect screen;  // where the target is drawn with the camera at (0, 0)
  };
  const Case cases[] = {
      {"interface button", HudButton("Click A", {-200, 100}), {280, 1000, 120, 120}},
      {"button on a map canvas",
       WorldCanvasButton("Click B", {1, 2, 0}),
       {540 + 192 * 0.5f, 960 + 192 * 1.75f, 192, 96}},
      {"sprite with a hit shape",
       WorldButton("Click C", {-1, -2, 0}),
       {540 - 192 * 1.5f, 960 - 192 * 2.5f, 192, 192}},
  };
  // The hole ends at one and a half times the target: 180 x 180 pixels for the 120 pixel button.
  Stage(0, "Start", "Click A")->rateEndDistance = 1.5f;
  Stage(1, "Click A", "Click B")->rateEndDistance = 1.5f;
  Stage(2, "Click B", "Click C")->rateEndDistance = 1.5f;
  manager_->StartTutorial();
  Raise("Start");
  // The rows have to stand in the order of the stages, because the tap that ends one row completes
  // its stage and starts the next row's.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Gives the hole time to close in; until then it is larger than the target and takes no tap.
    StepSeconds(1.5);
    ASSERT_EQ(guide_->spotlight->Target(), c.target);
    ASSERT_TRUE(guide_->spotlight->IsOpen());
    const bool inMap = c.target != cases[0].target;
    // The map targets are in view where they are: the camera stays at (0, 0).
    ASSERT_NEAR(camera_->transform()->position().y, 0, 1e-3);
    EXPECT_NEAR(Hole().center().x, c.screen.center().x, 0.5f);
    EXPECT_NEAR(Hole().center().y, c.screen.center().y, 0.5f);
    EXPECT_NEAR(Hole().width, c.screen.width * 1.5f, 0.5f);
    EXPECT_NEAR(Hole().height, c.screen.height * 1.5f, 0.5f);

    // A camera move carries the map with it, and the hole with the map.
    camera_->transform()->SetPosition({0, 1, -10});
    StepFrames(1);
    // The camera rises one unit, so things in the map sink 192 pixels on the screen, while the
    // interface button stays where it is.
    EXPECT_NEAR(Hole().center().y, c.screen.center().y - (inMap ? 192 : 0), 0.5f);
    EXPECT_NEAR(Hole().width, c.screen.width * 1.5f, 0.5f);
    // Put back before the tap, which aims at where the target was drawn with the camera at (0, 0).
    camera_->transform()->SetPosition({0, 0, -10});
    StepFrames(1);

    TapAt(c.screen.center());
    EXPECT_NE(guide_->spotlight->Target(), c.target) << "the tap through the hole completed it";
  }
  EXPECT_EQ(Saved(), 3);
}

// While the hole closes in the screen takes no tap; once it has, only the target takes one,
// and with the stage done nothing is held any more.
TEST_F(TutorialGuideTest, UnderTheSpotlightOnlyTheTargetTakesATap) {
  // The two buttons are drawn around (340, 960) and (840, 460), far enough apart that the hole
  // over the first does not reach the second.
  GameObject* target = HudButton("Click A", {-200, 0});
  HudButton("Beside", {300, -500});
  int beside = 0;
  // The second button belongs to no stage, so its own channel is listened to; the count tells
  // whether a tap got through.
  ChannelAssets::Get<VoidEventChannel>("Beside").Register(
      Listener<>::Bind(this, 3, [&beside] { ++beside; }));
  Stage(0, "Start", "Click A");
  manager_->StartTutorial();
  Raise("Start");
  const platform::Vector2 onTarget{340, 960}, onBeside{840, 460};
  // Two frames put the spotlight up but leave the hole still closing, which is the state the first
  // tap is meant to meet.
  StepFrames(2);
  TapAt(onTarget);
  EXPECT_EQ(Saved(), 0) << "the tap came before the hole closed in";
  StepSeconds(1.5);
  ASSERT_EQ(guide_->spotlight->Target(), target);
  // Both halves matter: the other button must not hear the tap, and the stage must not take it for
  // its own click.
  TapAt(onBeside);
  EXPECT_EQ(beside, 0) << "the dimmed screen let a tap through";
  EXPECT_EQ(Saved(), 0);
  TapAt(onTarget);
  EXPECT_EQ(Saved(), 1);
  EXPECT_EQ(guide_->spotlight->Target(), nullptr);
  // The tap's own two frames are all the time the dim gets to be gone.
  EXPECT_FLOAT_EQ(guide_->spotlight->canvasGroup->alpha, 0);
  TapAt(onBeside);
  EXPECT_EQ(beside, 1) << "the screen is free again";
}

// Two stages on the same button (level up, then keep levelling): the hole stays open from one
// to the next, so the second tap is taken at once.
TEST_F(TutorialGuideTest, AChainOnTheSameButtonKeepsTheHoleOpen) {
  GameObject* target = HudButton("Click A", {-200, 0});
  Stage(0, "Start", "Click A");
  // Trigger and completion are the same channel. A single raise may start this stage but not
  // finish it as well, hence the saved number of exactly 1 after the first tap.
  Stage(1, "Click A", "Click A");
  manager_->StartTutorial();
  Raise("Start");
  StepSeconds(1.5);
  const platform::Vector2 onTarget{340, 960};
  TapAt(onTarget);
  ASSERT_EQ(Saved(), 1);
  EXPECT_EQ(guide_->spotlight->Target(), target);
  // No time is stepped between the tap and this check, so a hole that closed in afresh for the
  // second stage would be caught here.
  EXPECT_TRUE(guide_->spotlight->IsOpen());
  EXPECT_FLOAT_EQ(guide_->spotlight->canvasGroup->alpha, 1) << "the dim did not flicker";
  TapAt(onTarget);
  EXPECT_EQ(Saved(), 2);
  StepFrames(1);
  EXPECT_FALSE(guide_->spotlight->IsUp());
}

// A figure standing in front of a machine must not hide the box the guide points at: the box's
// machine (all under its depth-ordered owner) draws over the floor while pointed at, keeping its
// own order, and goes back when the stage is done. A target on the HUD needs nothing.
TEST_F(TutorialGuideTest, AWorldTargetAndItsOwnerDrawOverTheFloorWhilePointedAt) {
  // Layer first, then order within the layer: pairs compare in that sequence, so a greater key is
  // drawn later and covers a smaller one.
  auto key = [](const platform::Renderer* r) {
    return std::make_pair(platform::SortingLayers::IndexOf(r->sortingLayerName), r->sortingOrder);
  };
  GameObject* machine = platform::CreateGameObject("Machine");
  machine->transform().SetPosition({0, 2, 0});
  auto* body = machine->AddComponent<platform::SpriteRenderer>();
  body->sortingLayerName = "Map";
  // Makes the machine the depth-ordered owner, the object whose renderers are lifted together with
  // the box below it.
  machine->AddComponent<GameLayerUpdate>();
  GameObject* box = platform::CreateGameObject("Box", machine);
  box->AddComponent<platform::BoxCollider2D>()->size = {1, 1};
  box->AddComponent<SpringyButtonAnimation>()->eventChannelOnClick =
      &ChannelAssets::Get<VoidEventChannel>("Click A");
  auto* lid = box->AddComponent<platform::SpriteRenderer>();
  lid->sortingLayerName = "Map";
  // Lower on the floor, so nearer: in front of the machine.
  GameObject* cashier = platform::CreateGameObject("Cashier");
  auto* figure = cashier->AddComponent<platform::SpriteRenderer>();
  figure->sortingLayerName = "Map";
  // Taken from a height of 1.5, below the machine's 2, so the figure gets the higher order and
  // covers the machine.
  figure->sortingOrder = GameLayerUpdate::GetLayerFormY(1.5f);
  GameObject* hudTarget = HudButton("Click B", {0, 0});
  Stage(0, "Start", "Click A");
  Stage(1, "Click A", "Click B");
  manager_->StartTutorial();
  // Lets the machine receive its order from its height before the lid is placed one above it.
  StepFrames(1);
  lid->sortingOrder = body->sortingOrder + 1;
  const auto bodyBefore = key(body), lidBefore = key(lid);
  // The starting point the test depends on: unless the figure covers the machine now, finding it
  // behind later would prove nothing.
  ASSERT_LT(bodyBefore, key(figure));

  Raise("Start");
  StepFrames(2);
  ASSERT_EQ(guide_->CurrentTarget(), box);
  // The owner is the machine and not the box: lifting the box alone would tear it from the body it
  // sits on.
  EXPECT_EQ(guide_->Lifted().Owner(), machine);
  EXPECT_GT(key(body), key(figure)) << "the cashier covers the machine";
  EXPECT_GT(key(lid), key(body)) << "the box went behind its own machine";

  Raise("Click A");
  StepFrames(2);
  ASSERT_EQ(guide_->CurrentTarget(), hudTarget);
  EXPECT_EQ(guide_->Lifted().Owner(), nullptr);
  // Layer and order both have to match what they were, so the machine is sorted among the figures
  // again as before.
  EXPECT_EQ(key(body), bodyBefore);
  EXPECT_EQ(key(lid), lidBefore);
}

// The stage itself stays unfinished here. Losing the target must still release everything the
// spotlight held: the dim, the taps and the camera.
TEST_F(TutorialGuideTest, ATargetThatGoesWhileSpotlitFreesTheScreen) {
  GameObject* target = HudButton("Click A", {-200, 0});
  Stage(0, "Start", "Click A");
  manager_->StartTutorial();
  Raise("Start");
  StepSeconds(1.5);
  ASSERT_TRUE(guide_->spotlight->IsOpen());
  platform::Destroy(target);
  // Covers the destruction taking effect and the guide noticing it.
  StepFrames(2);
  EXPECT_EQ(guide_->CurrentTarget(), nullptr);
  EXPECT_FALSE(guide_->spotlight->IsUp());
  EXPECT_FALSE(guide_->spotlight->canvasGroup->blocksRaycasts);
  EXPECT_TRUE(touch_->enabled());
}

TEST_F(TutorialGuideTest, AConfiguredHeightIsKeptInsideThePanLimits) {
  // The target is on the HUD and in view, so it gives no reason to move the camera; the stage's
  // own flag and height do.
  HudButton("Click A", {0, 0});
  TutorialStage* s = Said(0, "Start", "Click A", "open_line");
  s->isMoveCamera = true;
  s->moveCameraY = 100;  // beyond the top limit
  manager_->StartTutorial();
  Raise("Start");
  StepSeconds(1);
  // Applies the pan limits to the place the camera reached, so the height read next is one that
  // panning would accept.
  touch_->ClampToBoundary();
  const float clamped = camera_->transform()->position().y;
  EXPECT_LT(clamped, 40);
  EXPECT_GT(clamped, 20) << "the camera went as far up as the limits allow";
}

TEST_F(TutorialGuideTest, AMessageBoxHoldsTheScreenAndItsSkipFinishesTheLineThenGoesOn) {
  GameObject* beside = HudButton("Beside", {0, -600});
  int besideClicks = 0;
  ChannelAssets::Get<VoidEventChannel>("Beside").Register(
      Listener<>::Bind(this, 3, [&besideClicks] { ++besideClicks; }));
  // Has no button in the scene to wait for: the box's own skip and next complete it.
  TutorialStage* talk = Stage(0, "Start", "", TutorialType::BOX_MESSAGE);
  talk->message = "map_upgrades";
  // Shares the trigger with the message stage. It does not begin when that one ends, as Start is
  // not raised again, so the screen really is free at the end.
  Stage(1, "Start", "Click B");
  manager_->StartTutorial();
  Raise("Start");
  // No frame has been stepped since the raise, so the box opens within the raise itself.
  ASSERT_TRUE(guide_->IsShown());
  EXPECT_TRUE(guide_->box->activeInHierarchy());
  EXPECT_FALSE(guide_->spotlight->IsUp()) << "a message is not spotlit";
  EXPECT_EQ(guide_->Message(), English("map_upgrades"));
  ASSERT_TRUE(guide_->IsTyping());

  TapAt(UnMask::ScreenRect(beside).center());
  EXPECT_EQ(besideClicks, 0) << "the box holds the screen while it talks";
  // The button's place is measured from the built guide, so the test does not depend on the layout
  // of the box.
  TapAt(UnMask::ScreenRect(guide_->skipButton->gameObject()).center());
  EXPECT_FALSE(guide_->IsTyping()) << "the first skip shows the whole line";
  EXPECT_EQ(guide_->text->text, English("map_upgrades"));
  // The first skip ends the typing and nothing else; the stage is still running.
  EXPECT_EQ(Saved(), 0);
  TapAt(UnMask::ScreenRect(guide_->skipButton->gameObject()).center());
  EXPECT_EQ(Saved(), 1) << "the second skip presses next";
  EXPECT_FALSE(guide_->box->activeInHierarchy());
  EXPECT_FALSE(guide_->blocker->activeInHierarchy());
  TapAt(UnMask::ScreenRect(beside).center());
  EXPECT_EQ(besideClicks, 1) << "the screen is free again";

  // Next ends a message stage even while it is typing.
  map_->levelData->tutorialStage = 0;
  TutorialStage* again = Stage(0, "Start again", "", TutorialType::BOX_MESSAGE);
  again->message = "open_line";
  // Leaves just the new stage 0 in the list, in place of the two earlier ones and the one Stage()
  // has appended.
  manager_->stages = {again};
  manager_->StartTutorial();
  Raise("Start again");
  ASSERT_TRUE(guide_->IsTyping());
  TapAt(UnMask::ScreenRect(guide_->nextButton->gameObject()).center());
  EXPECT_EQ(Saved(), 1);
  // The same number twice: the save was rewound, and the second 0 is the new stage's completion.
  EXPECT_EQ(completed_, (std::vector<int>{0, 0}));
}

TEST_F(TutorialGuideTest, AForcedTipIsLeftOnTheTargetsTableAndPointedAt) {
  GameObject* table = platform::CreateGameObject("Table");
  auto* info = table->AddComponent<TableInfoBase>();
  GameObject* pile = WorldButton("Tips taken", {1, 2, 0});
  // The pile is tied to the table twice, as its child and as its tips button, before it is hidden.
  pile->SetParent(table);
  info->tipsBtn = pile->GetComponent<ButtonAnimationBase>();
  // Hidden, as on a table with nothing left on it, so it can be pointed at only if the stage puts
  // a tip there.
  pile->SetActive(false);
  int hides = 0;
  GameManager::Instance()
      .GetEvent<VoidEventChannel>(EventNameType::HIDE_ALL_POPUP)
      ->Register(Listener<>::Bind(this, 4, [&hides] { ++hides; }));
  // The stage names just the pile's channel; which table gets the tip follows from the target.
  Stage(0, "Start", "Tips taken", TutorialType::FORCE_TIP);
  manager_->StartTutorial();
  Raise("Start");
  // Checked before any frame: the tip is left and the pile shown during the raise, so the guide
  // finds a visible target on its first update.
  EXPECT_EQ(info->Tips().ToDouble(), TableInfoBase::FORCE_TIPS);
  EXPECT_TRUE(pile->activeInHierarchy()) << "the pile shows its tip";
  // Popups are hidden once, so none of them covers the table.
  EXPECT_EQ(hides, 1);
  StepFrames(1);
  EXPECT_EQ(guide_->CurrentTarget(), pile);
  Raise("Tips taken");
  EXPECT_EQ(Saved(), 1);
}

// A quit after each kind's stage resumes at the next one: the finished kind does not show
// again, whatever it reacts to.
TEST_F(TutorialGuideTest, EachKindCompletedBeforeARelaunchStaysDone) {
  production_test::RecordingZone zone;
  std::vector<ProductMachineLevel*> lines = SpawnLines(*map_, &zone);
  StartGame();
  // All lines at their top, the state in which a stage for a levelled map starts without its
  // channel. A finished one must not be tempted by it after the relaunch.
  for (ProductMachineLevel* line : lines) {
    line->productMachineData->exp = line->productStats->MaxLevel();
  }
  GameObject* table = platform::CreateGameObject("Table");
  auto* info = table->AddComponent<TableInfoBase>();
  GameObject* pile = WorldButton("Done", {1, 2, 0});
  pile->SetParent(table);
  info->tipsBtn = pile->GetComponent<ButtonAnimationBase>();
  for (TutorialType kind :
       {TutorialType::FORCE_TIP, TutorialType::BOX_MESSAGE, TutorialType::CHECK_DONE_MAP_UP}) {
    SCOPED_TRACE(static_cast<int>(kind));
    // The kinds share one map and one table, so the save and the completion list are reset for
    // each of them.
    map_->levelData->tutorialStage = 0;
    completed_.clear();
    // Stands for one launch of the game: the old stages are destroyed, two new ones are built on
    // the same save, and the trigger is raised. It returns stage 0, whether or not the save lets
    // it run.
    auto session = [&] {
      // The last session's stages go with its scene.
      for (TutorialStage* stage : manager_->stages) platform::Destroy(stage->gameObject());
      // The destroyed stages have to be gone before new ones listen on the same channels, or both
      // sets could answer one raise.
      StepFrames(1);
      manager_->stages.clear();
      TutorialStage* first = Stage(0, "Start", "Done", kind);
      first->message = "open_line";
      Stage(1, "Start", "Click B");
      manager_->StartTutorial();
      Raise("Start");
      return first;
    };
    session();
    // A message stage ends with the box's next button, the other two with the pile's channel.
    if (kind == TutorialType::BOX_MESSAGE) {
      guide_->PressNext();
    } else {
      Raise("Done");
    }
    ASSERT_EQ(Saved(), 1);
    // Puts the guide away as a quit would, so whatever shows after the relaunch was shown by the
    // new session.
    guide_->Hide();
    // Remembered to compare with, since the table keeps its tips through the relaunch.
    const double tips = info->Tips().ToDouble();
    TutorialStage* relaunched = session();
    EXPECT_FALSE(relaunched->isActivate) << "the finished stage does not start again";
    EXPECT_EQ(info->Tips().ToDouble(), tips) << "no second tip";
    // The box may be up or the old line still stored, but not both: that would be the finished
    // stage talking again.
    EXPECT_FALSE(guide_->box->activeInHierarchy() && guide_->Message() == English("open_line"));
    // The relaunch's trigger went to stage 1, so its click completes it and the list holds each
    // number once across both sessions.
    Raise("Click B");
    EXPECT_EQ(Saved(), 2);
    EXPECT_EQ(completed_, (std::vector<int>{0, 1}));
  }
}

// Every shipped opening stage says a line that both languages have.
TEST(TutorialCatalogueTest, EveryOpeningStageHasItsLineInEveryLanguage) {
  // The catalogue is read from the tools folder beside the assets, so the test follows the stages
  // as they are listed there and needs no change when one is added.
  const fs::path assets(SNACKBAR_TEST_ASSETS);
  std::ifstream in(assets.parent_path() / "tools" / "layouts" / "catalogue.json");
  // A file that is missing or malformed makes the parser throw, which fails the test instead of
  // passing with no stages.
  const nlohmann::json catalogue = nlohmann::json::parse(in);
  // Empty lists would let the loops below run zero times and pass without checking anything.
  ASSERT_FALSE(catalogue.at("tutorial").empty());
  ASSERT_FALSE(catalogue.at("secondMapTutorial").empty());
  for (const char* language : {"en", "vi"}) {
    std::ifstream file(assets / "localization" / (std::string(language) + ".json"));
    const nlohmann::json tables = nlohmann::json::parse(file);
    // A copy, to which the second map's stages are added, so one loop covers both maps and the
    // catalogue stays as read for the next language.
    nlohmann::json stages = catalogue.at("tutorial");
    for (const nlohmann::json& stage : catalogue.at("secondMapTutorial")) stages.push_back(stage);
    for (const nlohmann::json& stage : stages) {
      // A stage without a message gives an empty key here, which the check below reports under the
      // stage's name.
      const std::string key = stage.value("message", "");
      SCOPED_TRACE(stage.value("name", "") + " in " + language);
      ASSERT_FALSE(key.empty());
      ASSERT_TRUE(tables.contains(TutorialGuide::kMessageTable));
      EXPECT_TRUE(tables.at(TutorialGuide::kMessageTable).contains(key));
    }
  }
}

}  // namespace
