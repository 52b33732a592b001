/*
 * Runs the ready-made animations and the tween manager's wrappers on real objects and checks how
 * long they last, what they pass through and where they end. PresetTest supplies one object and a
 * plain float standing for its opacity, and RunToEnd steps frames until a tween is no longer
 * active. Most cases start a tween, compare its stated duration with the time it took, then read
 * the object's state. OnUpdate callbacks record extremes or intermediate texts that the end state
 * cannot show. Tests of endless tweens step fixed times and stop them through their target
 * instead.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/dotween_animation.h"
#include "common/dotween_manager.h"
#include "platform/camera.h"
#include "platform/canvas.h"
#include "platform/engine.h"
#include "platform/image.h"
#include "platform/rect_transform.h"
#include "platform/sprite_renderer.h"
#include "platform/time.h"
#include "platform/tween_manager.h"
#include "support/engine_fixture.h"

using KVR::Common::DOTweenManager;
using platform::Time;
using platform::Transform;
using platform::Tween;
using platform::TweenProperty;
using platform::Vector3;

namespace {

// Length of one stepped frame. It doubles as the tolerance for measured times, because an end is
// noticed on a whole frame.
constexpr float kFrame = 1.f / 60.f;

class PresetTest : public testing_support::EngineTest {
 public:  // the case tables reach in through a reference
  void SetUp() override {
    EngineTest::SetUp();
    Fresh();
  }
  // Makes a new object for the engine now in place. Call it after Engine::Reset, since object and
  // t still point at the previous engine's object, and opacity is a plain member that a reset does
  // not touch.
  void Fresh() {
    object = platform::CreateGameObject("button");
    t = &object->transform();
    opacity = 0.5f;
  }
  // The getter and setter hold this, so the tween must not run after the fixture is gone.
  TweenProperty<float> Opacity() {
    return {[this] { return opacity; }, [this](const float& v) { opacity = v; }, &opacity, object};
  }
  // Returns the game time taken, which can exceed the duration by part of a frame: 0.21 s is 12.6
  // frames, so it ends on the 13th. The cap, about 33 s at 60 frames a second, keeps a tween that
  // never ends from hanging the test.
  double RunToEnd(const Tween& tween, int maxFrames = 2000) {
    double start = Time::time();
    for (int i = 0; i < maxFrames && tween.IsActive(); ++i) StepFrames(1);
    return Time::time() - start;
  }

  platform::GameObject* object = nullptr;
  Transform* t = nullptr;
  float opacity = 0.5f;
};

TEST_F(PresetTest, PresetsLastTheirStepsAndEndWhereTheyShould) {
  struct Case {
    const char* name;
    Vector3 startScale;
    // Takes the fixture as an argument because Fresh replaces t and object for each case; a
    // pointer captured when the table is built would be stale.
    std::function<Tween(PresetTest&)> play;
    float duration;
    // Compared with its sign, so a mirrored start has to end mirrored. The size is not kept: the
    // click started at y -2 ends at -1.
    Vector3 endScale;
    float endOpacity;  // negative: not animated
  };
  const Case cases[] = {
      {"button click, mirrored",
       {-1, 1, 1},
       [](PresetTest& f) { return DOTweenAnimation::AnimationButtonClick(f.t); },
       0.21f,
       {-1, 1, 1},
       -1},
      {"button click, upside down",
       {1, -2, 1},
       [](PresetTest& f) { return DOTweenAnimation::AnimationButtonClick(f.t); },
       0.21f,
       {1, -1, 1},
       -1},
      {"springy, mirrored",
       {-1, 1, 1},
       [](PresetTest& f) { return DOTweenAnimation::AnimationButtonSpringy(f.t); },
       0.2925f,
       {-1, 1, 0},
       -1},
      {"zoom out",
       {0.4f, 0.4f, 0.4f},
       [](PresetTest& f) { return DOTweenAnimation::AnimationButtonZoomOut(f.t); },
       0.3f,
       {1, 1, 1},
       -1},
      {"arrow up, mirrored",
       {-1, 1, 1},
       [](PresetTest& f) { return DOTweenAnimation::AnimationArrowUp(f.t); },
       2.2f,
       {-1, 1, 0},
       -1},
      {"tag hot",
       {1, 1, 1},
       [](PresetTest& f) { return DOTweenAnimation::AnimationTagHot(f.object, f.Opacity()); },
       0.25f,
       {1, 1, 1},
       1},
      {"show popup, time 10",
       {-1, 1, 1},
       [](PresetTest& f) { return DOTweenAnimation::AnimationShowPopup(f.t, f.Opacity(), 10); },
       1.f,
       {-1, 1, 1},
       1},
      {"hide popup, time 10",
       {-1, 1, 1},
       [](PresetTest& f) { return DOTweenAnimation::AnimationPopupHide(f.t, f.Opacity(), 10); },
       0.625f,
       {-0.001f, 0.001f, 1},
       0},
      {"object show",
       {1, 1, 1},
       [](PresetTest& f) { return DOTweenAnimation::AnimationObjectShow(f.t, f.object, {}); },
       0.3f,
       {1, 1, 1},
       -1},
      {"construction",
       {1, 1, 1},
       [](PresetTest& f) { return DOTweenAnimation::AnimationConstructionBuild(f.t, 0.2f); },
       0.4f,
       {1, 1, 1},
       -1},
      {"scale to show",
       {1, 1, 1},
       [](PresetTest& f) { return DOTweenManager::Instance().ScaleToShow(f.t); },
       0.4f,
       {1, 1, 1},
       -1},
      {"scale to hide",
       {1, 1, 1},
       [](PresetTest& f) { return DOTweenManager::Instance().ScaleToHide(f.t); },
       0.4f,
       {0, 0, 0},
       -1},
      {"scale confirm",
       {1, 1, 1},
       [](PresetTest& f) { return DOTweenManager::Instance().ScaleConfirm(f.t); },
       0.3f,
       {1, 1, 1},
       -1},
      {"fall to ground",
       {1, 1, 1},
       [](PresetTest& f) { return DOTweenManager::Instance().FallToGroundAnim(f.t); },
       0.25f,
       {1, 1, 1},
       -1},
  };
  for (const Case& c : cases) {
    // Reset comes first so that Fresh creates its object in the engine this case runs on.
    platform::Engine::Reset();
    Fresh();
    // The presets that show their object start from a hidden one.
    const std::string name = c.name;
    // name is a std::string so that != compares the text; on two const char pointers it would
    // compare addresses.
    object->SetActive(name != "tag hot" && name != "object show");
    t->SetLocalScale(c.startScale);
    Tween tween = c.play(*this);
    EXPECT_NEAR(tween.Duration(), c.duration, 1e-5f) << c.name;
    // Duration above is what the tween states; this is what it takes when played.
    EXPECT_NEAR(RunToEnd(tween), c.duration, kFrame + 1e-5) << c.name;
    Vector3 s = t->localScale();
    EXPECT_NEAR(s.x, c.endScale.x, 1e-6f) << c.name;
    EXPECT_NEAR(s.y, c.endScale.y, 1e-6f) << c.name;
    EXPECT_NEAR(s.z, c.endScale.z, 1e-6f) << c.name;
    // A rest angle can read just under a full turn. The nudge carries 359.99995 past 360, so it
    // normalises to almost 0, and the nudge itself stays within the tolerance.
    EXPECT_NEAR(platform::NormalizeDegrees(t->eulerAngles().z + 1e-4f), 0.f, 1e-3f) << c.name;
    if (c.endOpacity >= 0) {
      EXPECT_FLOAT_EQ(opacity, c.endOpacity) << c.name;
    }
    // Also proves that the two presets started on a hidden object have shown it.
    EXPECT_TRUE(object->activeSelf()) << c.name;
  }
}

TEST_F(PresetTest, ShowPopupStartsFromNothingAndKeepsTheMirror) {
  t->SetLocalScale({-2, 3, 1});
  Tween show = DOTweenAnimation::AnimationShowPopup(t, Opacity(), 1);
  // Checked before any frame is stepped, so the call itself must set the zero scale; otherwise the
  // popup would flash at its old size.
  EXPECT_EQ(t->localScale(), Vector3::zero());
  StepFrames(3);  // 0.05 s: the first step, stretched wide
  EXPECT_LT(t->localScale().x, 0.f);
  EXPECT_GT(t->localScale().y, 0.f);
  RunToEnd(show);
  EXPECT_EQ(t->localScale(), (Vector3{-1, 1, 1}));
}

TEST_F(PresetTest, ArrowUpWigglesAroundTheCurrentAngle) {
  // From 350 the wiggle crosses the full turn, from 30 it does not.
  for (float r : {30.f, 350.f}) {
    t->SetLocalEulerAngles({0, 0, r});
    float lowest = 0, highest = 0;
    Tween wiggle = DOTweenAnimation::AnimationArrowUp(t).OnUpdate([&] {
      float d = t->eulerAngles().z - r;
      // Takes the difference the short way round. At 350 + 15 the angle reads 5, so d is -345;
      // rounding -345/360 gives -1, and adding 360 makes it 15.
      d -= 360.f * std::round(d / 360.f);
      lowest = std::min(lowest, d);
      highest = std::max(highest, d);
    });
    RunToEnd(wiggle);
    EXPECT_NEAR(lowest, -15.f, 0.01f) << r;
    EXPECT_NEAR(highest, 15.f, 0.01f) << r;
    EXPECT_NEAR(t->eulerAngles().z, r, 1e-3f);
  }
}

TEST_F(PresetTest, EndlessPresetsPulseUntilTheirObjectsTweensStop) {
  t->SetLocalScale({2, 1, 1});
  Tween machine = DOTweenAnimation::AnimationMachineMake(t);
  // The item itself is not mirrored. Its world x scale of -1 comes from this parent, which is what
  // flips the wobble's sign.
  auto* parent = platform::CreateGameObject("mirrored machine");
  parent->transform().SetLocalScale({-1, 1, 1});
  auto* item = &platform::CreateGameObject("item", parent)->transform();
  Tween wobble = DOTweenAnimation::AnimationMachineItemMake(item);
  auto* arrow = &platform::CreateGameObject("arrow")->transform();
  Tween bob = DOTweenAnimation::AnimationArrowDown(arrow);

  StepSeconds(0.2);
  EXPECT_NEAR(platform::NormalizeDegrees(item->eulerAngles().z), 26.f, 0.01f)
      << "-26 degrees times the item's world x scale of -1";
  // The steps add up: 0.25 s here, 0.7 s at the arrow check, 10 s at the end. One squash lasts
  // 0.25 s, so this is its low point.
  StepSeconds(0.05);
  EXPECT_NEAR(t->localScale().y, 0.92f, 1e-3f);
  StepSeconds(0.45);
  EXPECT_NEAR(arrow->localPosition().y, 0.7f, 1e-3f);
  // An even number of 0.25 s squashes brings the scale back to 1; an odd number would leave it at
  // 0.92.
  StepSeconds(9.3);  // 10 s: 40 squashes, back at rest
  EXPECT_TRUE(machine.IsPlaying() && wobble.IsPlaying() && bob.IsPlaying());
  EXPECT_NEAR(t->localScale().y, 1.f, 1e-3f);

  // The zoom pulse stops what the object was doing before it starts.
  DOTweenAnimation::AnimationButtonZoomOut(t);
  EXPECT_FALSE(machine.IsActive());
  EXPECT_TRUE(wobble.IsActive()) << "another object's tween";
  // The return value is the number of tweens stopped, here the wobble alone.
  EXPECT_EQ(Tween::KillTweensOf(item), 1);
}

TEST(DOTweenManagerSetupTest, SetsUpEveryFreshEngine) {
  // The second pass matters: setup done just once per process would leave the engine made by the
  // second Reset without its settings.
  for (int run = 0; run < 2; ++run) {
    platform::Engine::Reset();
    DOTweenManager::Instance();
    const platform::TweenManager& engine = platform::TweenManager::Instance();
    EXPECT_TRUE(engine.initialised);
    EXPECT_TRUE(engine.settings.useSafeMode);
    EXPECT_EQ(engine.settings.logBehaviour, platform::TweenLogBehaviour::Verbose);
  }
  // This test has no fixture, so it leaves a fresh engine behind itself.
  platform::Engine::Reset();
}

// Same object and helpers as PresetTest, under a suite name of its own.
class WrapperTest : public PresetTest {};

TEST_F(WrapperTest, VelocityFormsTakeDistanceOverSpeed) {
  DOTweenManager& m = DOTweenManager::Instance();
  struct Case {
    const char* name;
    std::function<Tween()> play;
    float duration;
  };
  // The cases share this object and run in order, and each reads the position when played. The
  // first two leave x at 1, so the move to x 5 at speed 2 covers 4 and takes 2 s.
  t->SetPosition({1, 1, 0});
  const Case cases[] = {
      {"move 6 at 3",
       [&] {
         return m.TweenMoveVelocity(t, {1, 7, 0}, 3);
       },
       2.f},
      {"move nowhere", [&] { return m.TweenMoveVelocity(t, t->position(), 3); }, 0.f},
      {"move x", [&] { return m.TweenMoveVelocityX(t, 5, 2); }, 2.f},
      {"move y from a start", [&] { return m.TweenMoveVelocityY(t, 0, 3, 1.5f); }, 2.f},
      {"scale", [&] { return m.TweenScaleVelocity(t, 3, 4); }, 0.5f},
      {"float", [&] { return m.TweenFloatVelocity(10, 4, 2, nullptr); }, 3.f},
      {"fill", [&] { return m.TweenFillImageVelocity(Opacity(), 0.f, 1.f, 0.5f); }, 2.f},
      {"jump",
       [&] {
         // The straight distance of 4 at speed 8 gives 0.5 s; the two arguments between them do
         // not lengthen it.
         return m.TweenJumpVelocity(t, t->position() + Vector3{4, 0, 0}, 1, 2, 8);
       },
       0.5f},
  };
  for (const Case& c : cases) {
    Tween tween = c.play();
    EXPECT_NEAR(tween.Duration(), c.duration, 1e-5f) << c.name;
    double took = RunToEnd(tween);
    // The move to nowhere has a duration of 0 but may still need a frame to finish, so the
    // expected time is at least one frame.
    EXPECT_NEAR(took, std::max(c.duration, kFrame), kFrame + 1e-5) << c.name;
  }
  // No distance takes no time even at speed 0, where a bare division would give NaN.
  EXPECT_EQ(DOTweenManager::DurationAtVelocity(0, 0), 0.f);
  EXPECT_TRUE(std::isinf(DOTweenManager::DurationAtVelocity(1, 0)));
}

TEST_F(WrapperTest, StartFormsSetTheStartFirstAndRealTimeFormsIgnoreTheTimeScale) {
  DOTweenManager& m = DOTweenManager::Instance();
  // With game time frozen, the tweens given a final true must still finish, while the plain move
  // stays where it is.
  Time::SetTimeScale(0);
  m.TweenChangeAlphaImage(Opacity(), 1.f, 0.f, 0.5f, true);
  EXPECT_EQ(opacity, 1.f);
  m.TweenScaleTime(t, Vector3::zero(), {2, 2, 2}, 0.5f, true);
  EXPECT_EQ(t->localScale(), Vector3::zero());
  Tween paused = m.TweenMoveTime(t, {5, 0, 0}, 0.5f);
  bool called = false;
  m.TweenDelay(
      0.2f, [&] { called = true; }, true);
  // 40 frames are about 0.67 s, past the longest of these tweens at 0.5 s.
  StepFrames(40);
  EXPECT_EQ(opacity, 0.f);
  EXPECT_EQ(t->localScale(), (Vector3{2, 2, 2}));
  EXPECT_TRUE(called);
  EXPECT_EQ(t->position(), Vector3::zero());
  // Frozen, it would not end by itself.
  m.KillTween(paused);
  EXPECT_FALSE(paused.IsActive());
}

TEST_F(WrapperTest, InterfaceTypesTweenTheirOwnPropertyAndStopWithIt) {
  DOTweenManager& m = DOTweenManager::Instance();
  auto* image = object->AddComponent<platform::Image>();
  auto* group = object->AddComponent<platform::CanvasGroup>();
  auto* sprite = object->AddComponent<platform::SpriteRenderer>();
  auto* rect = object->AddComponent<platform::RectTransform>();
  auto* cam = platform::CreateGameObject("cam")->AddComponent<platform::Camera>();
  // Starts empty so that a full image at the end is the tween's doing.
  image->fillAmount = 0;
  std::vector<Tween> tweens = {
      m.TweenFillImageTime(image, 1.f, 0.5f),
      m.TweenChangeAlphaCanvasGroup(group, 1.f, 0.25f, 0.5f),
      m.TweenColorSpriteRend(sprite, platform::Color{1, 0, 0, 1}, 0.5f),
      m.TweenMoveAnchorTimeY(rect, 40.f, 0.5f),
      m.TweenSizeDelta(rect, platform::Vector2{300, 120}, 0.5f),
      m.TweenOrthoCameraSize(cam, 9.f, 0.5f),
  };
  EXPECT_EQ(group->alpha, 1.f) << "a start form sets its start at once";
  StepSeconds(0.6);
  EXPECT_EQ(image->fillAmount, 1.f);
  EXPECT_EQ(group->alpha, 0.25f);
  EXPECT_EQ(sprite->color, (platform::Color{1, 0, 0, 1}));
  EXPECT_EQ(rect->anchoredPosition().y, 40.f);
  EXPECT_EQ(rect->sizeDelta(), (platform::Vector2{300, 120}));
  EXPECT_EQ(cam->orthographicSize, 9.f);

  // Each piece is its tweens' target.
  Tween fade = m.TweenChangeAlphaImage(image, 0.f, 1.f);
  Tween fill = m.TweenFillImageTime(image, 0.f, 1.f);
  Tween colour = m.TweenColorSpriteRend(sprite, platform::Color{0, 0, 1, 1}, 1.f);
  // The sprite sits on the same game object, yet its tween survives: the target is the component,
  // not the object that holds it.
  EXPECT_EQ(Tween::KillTweensOf(image), 2);
  EXPECT_FALSE(fade.IsActive());
  EXPECT_FALSE(fill.IsActive());
  EXPECT_TRUE(colour.IsActive());
}

TEST_F(WrapperTest, TextIsTypedLetterByLetter) {
  std::string text = "old";
  TweenProperty<std::string> field{[&] { return text; }, [&](const std::string& s) { text = s; },
                                   &text, object};
  // 5 letters: "X", "ỉ" (three bytes), "n", space and "!"; each tag rides along with the
  // letter before it.
  const std::string content = "X\xE1\xBB\x89<color=red>n </color>!";
  std::vector<std::string> seen;
  Tween typing =
      DOTweenManager::Instance().TweenRunTextVelocity(field, content, 0.1f).OnUpdate([&] {
        // Updates come more often than letters, about six frames for each, so a text is kept just
        // when it differs from the last one.
        if (seen.empty() || seen.back() != text) seen.push_back(text);
      });
  EXPECT_NEAR(typing.Duration(), 0.5f, 1e-5f);
  RunToEnd(typing);
  // The old text is cleared before the first letter, and the three bytes of one letter appear
  // together. In these literals a \x escape takes in all hex digits after it, so the character
  // that follows must not be one.
  const std::vector<std::string> expected = {"",
                                             "X",
                                             "X\xE1\xBB\x89<color=red>",
                                             "X\xE1\xBB\x89<color=red>n",
                                             "X\xE1\xBB\x89<color=red>n </color>",
                                             content};
  EXPECT_EQ(seen, expected);
}

TEST_F(WrapperTest, EasedValuesAndReadyMadeEffects) {
  // OutQuad at half time is 1 - 0.5 * 0.5 = 0.75, so 2 + 2 * 0.75 = 3.5. In the next check 3 s of
  // a 1 s tween stays at the end value.
  EXPECT_FLOAT_EQ(DOTweenManager::TweenEasedValue(2, 4, 0.5f, 1, platform::Ease::OutQuad), 3.5f);
  EXPECT_FLOAT_EQ(DOTweenManager::TweenEasedValue(2, 4, 3, 1, platform::Ease::Linear), 4.f);
  EXPECT_FLOAT_EQ(
      DOTweenManager::TweenEasedValue(0, 10, 1, 4, platform::AnimationCurve::Linear(0, 0, 1, 1)),
      2.5f);

  DOTweenManager& m = DOTweenManager::Instance();
  float lowest = 0, highest = 0;
  Tween fail = m.ShakeFail(t).OnUpdate([&] {
    // Unlike the wiggle test, no wrapping is undone here: the local angle is expected to read -15,
    // not 345.
    float z = t->localEulerAngles().z;
    lowest = std::min(lowest, z);
    highest = std::max(highest, z);
  });
  EXPECT_NEAR(RunToEnd(fail), 0.4, kFrame + 1e-5);
  EXPECT_NEAR(lowest, -15.f, 1e-3f);
  EXPECT_NEAR(highest, 15.f, 1e-3f);
  EXPECT_EQ(t->localEulerAngles().z, 0.f);

  bool confirmed = false;
  RunToEnd(m.ScaleConfirm(t, [&] { confirmed = true; }));
  EXPECT_TRUE(confirmed);

  t->SetPosition({0, 0, 0});
  float top = 0;
  Tween jump = m.JumpTo(t, {2, 1, 0}).OnUpdate([&] { top = std::max(top, t->position().y); });
  EXPECT_NEAR(RunToEnd(jump), 0.5, kFrame + 1e-5);
  EXPECT_EQ(t->position(), (Vector3{2, 1, 0}));
  // The landing height is 1, so a top above 3 shows an arc and not a straight move.
  EXPECT_GT(top, 3.f);

  Tween before = m.TweenScale(t, 5, 1);
  m.FallToGroundAnim(t);
  EXPECT_FALSE(before.IsActive()) << "the fall stops the object's tweens first";
  // Started after the fall, which would have stopped it, so that KillAllTween has running tweens
  // to clear.
  m.TweenScale(t, 5, 1);
  m.KillAllTween();
  EXPECT_EQ(platform::TweenManager::Instance().ActiveCount(), 0u);
}

}  // namespace
