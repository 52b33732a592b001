/*
 * Checks part-based figures from their JSON description to what is shown. SkeletonData parses
 * parts, skins and animations; AnimationState plays animations on numbered tracks and tells its
 * listeners what happens; and the figure components pose their part objects from that on each
 * frame. The tests follow the same path: faulty descriptions first, then the order of notices,
 * then positions, sprites and draw order. The last two tests cover the two ways of showing a
 * figure, as sprite renderers in the world and as images on a canvas, where stacking is by sorting
 * order and by sibling order respectively.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/image.h"
#include "platform/rect_transform.h"
#include "platform/skeleton_animation.h"
#include "platform/sprite_renderer.h"
#include "platform/ui_builder.h"
#include "support/content_error_matcher.h"
#include "support/engine_fixture.h"
#include "support/graphics_fixture.h"

using platform::AnimationState;
using platform::Json;
using platform::SkeletonData;
using platform::TrackEntry;

namespace {

// Two parts; "Hop" bounces the body twice per second and swaps the head at 0.5 s, "Lean"
// tilts the body and draws the head behind it.
const char* kLook = R"({
  "parts": [{"name": "body", "position": [0, 1]}, {"name": "head", "position": [0, 2], "scale": [0.5, 0.5]}],
  "skins": {
    "Front": {"sprites": {"body": "body_f", "head": "head_f", "head_blink": "blink_f"}},
    "Back": {"sprites": {"body": "body_b", "head": "head_b"}, "drawOrder": ["head", "body"]}
  },
  "animations": {
    "Hop": {"duration": 1, "motions": [
        {"part": "body", "property": "y", "wave": "bounce", "amplitude": 0.5, "cycles": 2},
        {"part": "head", "property": "scaleX", "wave": "constant", "offset": 0.25}],
      "attachments": [{"part": "head", "keys": [{"time": 0.5, "name": "head_blink"}]}],
      "events": [{"name": "land", "time": 0}, {"name": "mid", "time": 0.5}]},
    "Lean": {"duration": 2, "speed": 2, "motions": [
        {"part": "body", "property": "rotation", "wave": "constant", "offset": 10},
        {"part": "body", "property": "y", "wave": "constant", "offset": -0.25}],
      "drawOrder": ["head", "body"]}
  }
})";

// Each call parses a new copy, so tests share nothing through it. The text is in memory, and
// look.json is only the name that errors would report.
std::shared_ptr<const SkeletonData> Look() {
  return std::make_shared<SkeletonData>(SkeletonData::Parse(Json::parse(kLook), "look.json"));
}

// Each description is sound but for one fault, so the reported path can only come from that fault.
// With two parts named "a" it is the second, parts[1].name, that is reported. A duration of 0 is
// refused as well.
TEST(SkeletonDataTest, BadLooksNameTheFieldAtFault) {
  struct Case {
    const char* json;
    const char* field;
  };
  const Case cases[] = {
      {R"({"parts": [], "skins": {"F": {"sprites": {}}}})", "parts"},
      {R"({"parts": [{"name": "a"}, {"name": "a"}], "skins": {"F": {"sprites": {}}}})",
       "parts[1].name"},
      {R"({"parts": [{"name": "a"}], "skins": {"F": {"sprites": {}}}, "defaultSkin": "B"})",
       "defaultSkin"},
      {R"({"parts": [{"name": "a"}], "skins": {"F": {"sprites": {}}},
           "animations": {"X": {"duration": 1, "motions": [{"part": "b", "property": "y"}]}}})",
       "animations.X.motions[0].part"},
      {R"({"parts": [{"name": "a"}], "skins": {"F": {"sprites": {}}},
           "animations": {"X": {"duration": 1, "motions": [{"part": "a", "property": "z"}]}}})",
       "animations.X.motions[0].property"},
      {R"({"parts": [{"name": "a"}], "skins": {"F": {"sprites": {}}},
           "animations": {"X": {"duration": 0}}})",
       "animations.X.duration"},
  };
  for (const Case& c : cases) {
    EXPECT_THAT([&] { SkeletonData::Parse(Json::parse(c.json), "bad.json"); },
                testing_support::ThrowsContentError("bad.json", c.field))
        << c.json;
  }
}

struct Notice {
  std::string what;
  std::string anim;
};

// Drives an AnimationState by hand, without an engine or objects, and writes each notice to the
// log in the order it arrives. Names are copied into the log as strings, so it stays readable
// after the entries themselves have ended.
class AnimationStateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    state.AddStartListener([this](TrackEntry& e) { log.push_back({"start", e.name()}); });
    state.AddInterruptListener([this](TrackEntry& e) { log.push_back({"interrupt", e.name()}); });
    state.AddEndListener([this](TrackEntry& e) { log.push_back({"end", e.name()}); });
    state.AddCompleteListener([this](TrackEntry& e) { log.push_back({"complete", e.name()}); });
    state.AddEventListener([this](TrackEntry& e, const platform::EventData& ev) {
      log.push_back({"event " + ev.name, e.name()});
    });
  }
  std::vector<std::string> Whats() const {
    std::vector<std::string> out;
    for (const auto& n : log) out.push_back(n.what + ":" + n.anim);
    return out;
  }
  // Steps until the given time is reached, so 1.2 s takes twelve steps of 0.1 s. The small margin
  // keeps rounding in the running sum from adding one step too many.
  void Run(float seconds, float dt = 0.1f) {
    for (float t = 0; t < seconds - 1e-4f; t += dt) state.Update(dt);
  }

  // Must stay above state, which is built from it: members are initialised in the order they are
  // declared.
  std::shared_ptr<const SkeletonData> data = Look();
  AnimationState state{data};
  std::vector<Notice> log;
};

// An event at time 0 is reported once per loop, not just at the start: land comes before mid in
// both loops, and complete follows at the end of each.
TEST_F(AnimationStateTest, LoopingAnimationReportsEventsAndEveryLoopEnd) {
  state.SetAnimation(0, "Hop", true);
  Run(2.0f);
  const std::vector<std::string> expected = {"start:Hop",    "event land:Hop", "event mid:Hop",
                                             "complete:Hop", "event land:Hop", "event mid:Hop",
                                             "complete:Hop"};
  // The land event of the third loop falls exactly on the 2 s step.
  auto got = Whats();
  // Checked first, since the range taken below would otherwise run past the end of a shorter log.
  // Anything after the first seven entries is left open.
  ASSERT_GE(got.size(), expected.size());
  EXPECT_EQ(std::vector<std::string>(got.begin(), got.begin() + expected.size()), expected);
}

TEST_F(AnimationStateTest, ReplacingAndQueuingReportInterruptAndEnd) {
  state.SetAnimation(0, "Hop", false);
  state.AddAnimation(0, "Lean", true, 0);  // after Hop's first loop
  Run(1.2f);
  EXPECT_EQ(state.GetCurrent(0)->name(), "Lean");
  state.SetAnimation(0, "Hop", true);
  state.ClearTracks();
  // Hop ends after 1 s and the queued Lean takes over: the old entry reports complete, interrupt
  // and end before the new one starts. Lean reports no complete, because it plays for only 0.2 s
  // of the 1 s that its 2 s take at speed 2. The second Hop reports no land, because no update
  // follows its start, and clearing the tracks ends it without an interrupt.
  const std::vector<std::string> expected = {
      "start:Hop",  "event land:Hop", "event mid:Hop", "complete:Hop", "interrupt:Hop", "end:Hop",
      "start:Lean", "interrupt:Lean", "end:Lean",      "start:Hop",    "end:Hop"};
  EXPECT_EQ(Whats(), expected);
  EXPECT_EQ(state.GetCurrent(0), nullptr);
  EXPECT_EQ(state.SetAnimation(0, "Fly", true), nullptr) << "unknown names are refused";
}

// The listener replaces the very entry it is being told about, in the middle of an update. The
// state has to survive that, leave Lean current and report its start last.
TEST_F(AnimationStateTest, ListenersMayStartAnimationsWhileBeingTold) {
  state.AddCompleteListener([this](TrackEntry& e) {
    if (e.name() == "Hop") state.SetAnimation(0, "Lean", true);
  });
  state.SetAnimation(0, "Hop", false);
  Run(1.0f);
  EXPECT_EQ(state.GetCurrent(0)->name(), "Lean");
  auto got = Whats();
  EXPECT_EQ(got.back(), "start:Lean");
}

class SkeletonAnimationTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    figure = platform::CreateGameObject("guest")->AddComponent<platform::SkeletonAnimation>();
    figure->SetSkeletonData(Look());
    figure->sortingOrder = 100;
  }
  // The position relative to the figure, read from the part's own object, so it shows what the
  // last pose wrote there. The part must exist.
  platform::Vector3 Local(const char* part) {
    return figure->PartObject(part)->transform().localPosition();
  }
  platform::SkeletonAnimation* figure = nullptr;
};

TEST_F(SkeletonAnimationTest, PartsFollowTheMotionOnTheirChildObjects) {
  ASSERT_NE(figure->PartObject("body"), nullptr);
  EXPECT_EQ(figure->PartObject("body")->transform().parent(), figure->transform());
  EXPECT_EQ(Local("body").y, 1.f) << "setup pose before anything plays";

  figure->state()->SetAnimation(0, "Hop", true);
  StepSeconds(0.25);  // bounce: 0.5 * |sin(pi * 2 * 0.25)| = 0.5
  // The wave is added to the setup height: 1 + 0.5 = 1.5.
  EXPECT_NEAR(Local("body").y, 1.5f, 0.02f);
  // parts() follows the description's parts list, not the draw order, so index 1 is the head
  // throughout. No skin was chosen, and the figure wears Front.
  EXPECT_EQ(figure->parts()[1].sprite, "head_f");
  // Offsets add to scale too: 0.5 from the setup pose plus 0.25.
  EXPECT_NEAR(figure->PartObject("head")->transform().localScale().x, 0.75f, 1e-6f);
  StepSeconds(0.3);
  EXPECT_EQ(figure->parts()[1].sprite, "blink_f") << "attachment key at 0.5 s";

  // A higher track overrides what it animates and keeps the rest.
  figure->state()->SetAnimation(1, "Lean", true);
  StepFrames(1);
  // Lean's offset counts from the setup height, 1 - 0.25 = 0.75; it is not added to the bounce on
  // track 0.
  EXPECT_NEAR(Local("body").y, 0.75f, 1e-5f);
  EXPECT_NEAR(figure->PartObject("body")->transform().localEulerAngles().z, 10.f, 1e-5f);
  // Lean has no motion for the head's scale, so Hop's value from track 0 still holds.
  EXPECT_NEAR(figure->PartObject("head")->transform().localScale().x, 0.75f, 1e-6f);
  // Drawn head first: the figure's order plus the place in the draw order.
  EXPECT_EQ(figure->parts()[1].sortingOrder, 100);
  EXPECT_EQ(figure->parts()[0].sortingOrder, 101);
}

TEST_F(SkeletonAnimationTest, PlaybackSpeedAndTimeScaleStretchTime) {
  platform::TrackEntry* lean = figure->state()->SetAnimation(0, "Lean", false);
  figure->state()->timeScale = 0.5f;
  StepSeconds(1.0);  // speed 2 x time scale 0.5: one second of animation
  EXPECT_NEAR(lean->trackTime, 1.f, 0.02f);
  // Lean lasts 2 s of its own time, so after one second it is only halfway.
  EXPECT_FALSE(lean->IsComplete());
}

}  // namespace

namespace {

// Figures are drawn by sprite renderers on their part children, in the figure's layer.
class FigureDrawTest : public testing_support::GraphicsTest {};

TEST_F(FigureDrawTest, PartsAreDrawnWithTheirSkinsSpritesOrderAndOpacity) {
  const char* look = R"({
    "parts": [{"name": "body", "position": [0, 0.3]}, {"name": "head", "position": [0, 0.8]}],
    "skins": {
      "Front": {"sprites": {"body": "square", "head": "coin", "head_sad": "gem"}},
      "Back": {"sprites": {"body": "square", "head": "circle"}, "drawOrder": ["head", "body"]}
    },
    "animations": {
      "Sad": {"duration": 1, "motions": [
        {"part": "body", "property": "alpha", "wave": "constant", "offset": -0.5}],
        "attachments": [{"part": "head", "keys": [{"time": 0, "name": "head_sad"}]}]}
    }
  })";
  // Layer and order are set before the data, because the part renderers are checked below before a
  // frame has run.
  auto* figure = platform::CreateGameObject("guest")->AddComponent<platform::SkeletonAnimation>();
  figure->sortingLayerName = "Map";
  figure->sortingOrder = 300;
  figure->SetSkeletonData(std::make_shared<platform::SkeletonData>(
      platform::SkeletonData::Parse(platform::Json::parse(look), "look.json")));
  auto* head = figure->PartRenderer("head");
  auto* body = figure->PartRenderer("body");
  ASSERT_NE(head, nullptr);
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(head->gameObject(), figure->PartObject("head"));
  ASSERT_NE(head->sprite, nullptr);
  EXPECT_EQ(head->sprite->name, "coin");
  EXPECT_EQ(head->sortingLayerName, "Map");
  EXPECT_EQ(body->sortingOrder, 300);
  // The head is second in the draw order, so it gets 300 + 1.
  EXPECT_EQ(head->sortingOrder, 301);

  figure->state()->SetAnimation(0, "Sad", true);
  StepFrames(1);
  // The key names an entry in the skin, not a sprite: head_sad leads to gem in Front.
  EXPECT_EQ(head->sprite->name, "gem") << "the attachment shows the sad entry";
  // The alpha offset adds to the setup opacity: 1 - 0.5 = 0.5.
  EXPECT_NEAR(body->color.a, 0.5f, 1e-5f);

  // Turned round: the back skin and its draw order, applied by the next pose.
  figure->state()->ClearTracks();
  // The tracks are cleared first, since Sad would otherwise take the body's opacity down to 0.5
  // again on the next frame. The setup pose then drops what Sad left behind.
  figure->skeleton()->SetSkin("Back");
  figure->skeleton()->SetToSetupPose();
  figure->sortingOrder = 500;  // moved down the map
  StepFrames(1);
  EXPECT_EQ(head->sprite->name, "circle");
  // The new base order reaches the renderers with the next frame. Back puts the head first, so it
  // gets 500 + 0 and the body 500 + 1.
  EXPECT_EQ(head->sortingOrder, 500);
  EXPECT_EQ(body->sortingOrder, 501);
  EXPECT_FLOAT_EQ(body->color.a, 1.f);
}

}  // namespace

namespace {

// On a canvas there is no sorting order to set: later siblings are drawn over earlier ones, so the
// draw order has to show in the sibling indices of the part objects.
TEST_F(FigureDrawTest, InterfaceFiguresStackTheirImagesInDrawOrder) {
  const char* look = R"({
    "parts": [{"name": "body", "position": [0, 0.3]}, {"name": "head", "position": [0, 0.8]}],
    "skins": {
      "Front": {"sprites": {"body": "coin", "head": "", "head_talk": "gem"}},
      "Back": {"sprites": {"body": "coin", "head": "gem"}, "drawOrder": ["head", "body"]}
    },
    "animations": {"Talk": {"duration": 1, "attachments": [
      {"part": "head", "keys": [{"time": 0, "name": "head_talk"}]}]}}
  })";
  platform::GameObject* canvas = platform::ui::ScreenCanvas("Canvas");
  platform::GameObject* host = platform::ui::Object("Guide", canvas);
  // Parts are placed and sized in world units, so this scale makes one unit 100 canvas units; the
  // head's 0.8 becomes 80.
  host->transform().SetLocalScale({100, 100, 1});
  auto* figure = host->AddComponent<platform::SkeletonGraphic>();
  figure->SetSkeletonData(std::make_shared<platform::SkeletonData>(
      platform::SkeletonData::Parse(platform::Json::parse(look), "look.json")));
  auto* body = figure->PartObject("body")->GetComponent<platform::Image>();
  auto* head = figure->PartObject("head")->GetComponent<platform::Image>();
  ASSERT_NE(body, nullptr);
  ASSERT_NE(head, nullptr);
  // The images take no part in hit tests, so the figure does not catch touches itself.
  EXPECT_FALSE(body->raycastTarget);
  ASSERT_NE(body->sprite, nullptr);
  EXPECT_EQ(body->sprite->name, "coin");
  // The size is in world units as well; the host's scale enlarges it, not the image.
  EXPECT_EQ(body->rectTransform()->sizeDelta(), body->sprite->worldSize());
  EXPECT_EQ(head->color.a, 0.f) << "an empty entry shows nothing, not a flat rectangle";

  figure->state()->SetAnimation(0, "Talk", true);
  StepFrames(1);
  EXPECT_EQ(head->sprite->name, "gem");
  // Talk swaps the empty head entry for head_talk, so the image that was hidden through its alpha
  // must become opaque again.
  EXPECT_EQ(head->color.a, 1.f);
  EXPECT_LT(figure->PartObject("body")->transform().GetSiblingIndex(),
            figure->PartObject("head")->transform().GetSiblingIndex());

  figure->state()->ClearTracks();
  figure->skeleton()->SetSkin("Back");
  figure->skeleton()->SetToSetupPose();
  StepFrames(1);
  // Same check the other way round: the part objects are moved among their siblings when the draw
  // order changes, not just placed once when they are made.
  EXPECT_GT(figure->PartObject("body")->transform().GetSiblingIndex(),
            figure->PartObject("head")->transform().GetSiblingIndex())
      << "the back skin draws the head first";
}

}  // namespace
