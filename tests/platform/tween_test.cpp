/*
 * Runs tweens and sequences frame by frame and compares the values they write, the callbacks they
 * fire and the game time they take with results worked out by hand. Tweens act either on the
 * fixture's transform or on its plain float, and both keep their state between the cases of a
 * loop, so a case puts back what it depends on. A tween runs on without its handle being kept,
 * which is why many calls here drop the result.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/time.h"
#include "platform/tween.h"
#include "platform/tween_manager.h"
#include "support/engine_fixture.h"

using platform::Ease;
using platform::LoopType;
using platform::Sequence;
using platform::Time;
using platform::Transform;
using platform::Tween;
using platform::Vector3;

namespace {

// The usual timing tolerance: a tween can only end on a frame, so its measured time may be off by
// up to one.
constexpr float kFrame = 1.f / 60.f;

class TweenTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    object = platform::CreateGameObject("thing");
    t = &object->transform();
  }
  // A float property the tests can read back.
  Tween ValueTo(float end, float duration) {
    // The getter supplies the starting value, so whatever the float holds when the tween begins is
    // where it sets out from. Both lambdas capture the fixture, and two such tweens at once would
    // write the same float.
    return Tween::To<float>([this] { return value; }, [this](const float& v) { value = v; }, end,
                            duration);
  }
  // Steps frames until the tween is no longer active; the game time it took.
  double RunToEnd(const Tween& tween, int maxFrames = 2000) {
    // Time is read from the game clock, so the result is in game seconds even when the time scale
    // is not 1. The frame limit, about 33 seconds at 60 frames a second, keeps an endless tween
    // from hanging the test.
    double start = Time::time();
    for (int i = 0; i < maxFrames && tween.IsActive(); ++i) StepFrames(1);
    return Time::time() - start;
  }

  platform::GameObject* object = nullptr;
  Transform* t = nullptr;
  float value = 0;
};

TEST_F(TweenTest, TransformTweensLandExactlyOnTheirTargetsAfterTheirDuration) {
  struct Case {
    const char* name;
    // The transform is passed in and not captured, because each case below runs on a newly created
    // object.
    std::function<Tween(Transform*)> make;
    std::function<Vector3(Transform*)> read;
    Vector3 expected;
  };
  const Case cases[] = {
      {"move",
       [](Transform* x) {
         return Tween::Move(x, {3, -2, 0}, 0.5f);
       },
       [](Transform* x) { return x->position(); },
       {3, -2, 0}},
      {"local move",
       [](Transform* x) {
         return Tween::LocalMove(x, {1, 1, 1}, 0.5f);
       },
       [](Transform* x) { return x->localPosition(); },
       {1, 1, 1}},
      {"move y",
       [](Transform* x) { return Tween::MoveY(x, 4, 0.5f); },
       [](Transform* x) { return x->position(); },
       {0.5f, 4, 0}},
      {"scale",
       [](Transform* x) { return Tween::Scale(x, 1.3f, 0.5f); },
       [](Transform* x) { return x->localScale(); },
       {1.3f, 1.3f, 1.3f}},
      {"scale y",
       [](Transform* x) { return Tween::ScaleY(x, 0.2f, 0.5f); },
       [](Transform* x) { return x->localScale(); },
       {1, 0.2f, 1}},
      {"local rotate",
       [](Transform* x) {
         return Tween::LocalRotate(x, {0, 0, -15}, 0.5f);
       },
       [](Transform* x) { return x->localEulerAngles(); },
       {0, 0, -15}},
  };
  for (const Case& c : cases) {
    // The reset discards the object of the previous case, so both pointers must be fetched again
    // before use.
    platform::Engine::Reset();
    object = platform::CreateGameObject("thing");
    t = &object->transform();
    // A start away from zero shows what a single-axis tween leaves alone: "move y" has to end at x
    // 0.5.
    t->SetLocalPosition({0.5f, 0, 0});
    int completions = 0;
    Tween tween = c.make(t).OnComplete([&] { ++completions; });
    double took = RunToEnd(tween);
    EXPECT_NEAR(took, 0.5, kFrame + 1e-6) << c.name;
    EXPECT_EQ(c.read(t), c.expected) << c.name;
    EXPECT_EQ(completions, 1) << c.name;
    // Runs on past the end to show that a finished tween no longer writes to its target.
    StepFrames(5);
    EXPECT_EQ(c.read(t), c.expected) << c.name << " stays after the end";
  }
}

TEST_F(TweenTest, DefaultEaseIsOutQuadAndEasesShapeTheWay) {
  Tween out = ValueTo(1, 1);
  float linearValue = 0;
  Tween::To<float>([&] { return linearValue; }, [&](const float& v) { linearValue = v; }, 1, 1)
      .SetEase(Ease::Linear);
  // Thirty frames are half of the one-second duration. Out-quad gives 1 - (1 - 0.5)² = 0.75 there,
  // while the linear tween is at 0.5.
  StepFrames(30);
  EXPECT_NEAR(value, 0.75f, 1e-3f);
  EXPECT_NEAR(linearValue, 0.5f, 1e-3f);
  EXPECT_TRUE(out.IsPlaying());
}

TEST_F(TweenTest, CurveEaseFollowsTheKeyframes) {
  // Up to 1 and back to 0: a tween eased by it ends where it started.
  ValueTo(10, 1).SetEase(platform::AnimationCurve({{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 0, 0, 0}}));
  StepFrames(30);
  EXPECT_NEAR(value, 10.f, 1e-3f);
  // One frame past the end. The curve finishes at 0, so the value returns to its start and is not
  // set to the target of 10.
  StepFrames(31);
  EXPECT_NEAR(value, 0.f, 1e-4f);
}

TEST_F(TweenTest, LoopsRestartGoBackAndForthOrAddUp) {
  struct Case {
    LoopType type;
    int loops;
    float atOneAndAQuarter;  // linear 0 -> 1 over 1 s
    float atEnd;
  };
  // At 1.25 s each tween is a quarter into its second loop: Restart is at 0.25 again, Yoyo on its
  // way back at 0.75, and Incremental at 1 + 0.25. At the end, three Yoyo loops finish on a
  // forward pass at 1, two on a backward pass at 0.
  const Case cases[] = {
      {LoopType::Restart, 3, 0.25f, 1.f},
      {LoopType::Yoyo, 3, 0.75f, 1.f},
      {LoopType::Yoyo, 2, 0.75f, 0.f},
      {LoopType::Incremental, 3, 1.25f, 3.f},
  };
  for (const Case& c : cases) {
    // The tween starts from the current value, so the end value of the case before has to be
    // cleared.
    value = 0;
    int steps = 0, completions = 0;
    Tween tween = ValueTo(1, 1)
                      .SetEase(Ease::Linear)
                      .SetLoops(c.loops, c.type)
                      .OnStepComplete([&] { ++steps; })
                      .OnComplete([&] { ++completions; });
    EXPECT_FLOAT_EQ(tween.Duration(), static_cast<float>(c.loops));
    StepSeconds(1.25, 0.25f);
    EXPECT_NEAR(value, c.atOneAndAQuarter, 1e-5f) << int(c.type) << "/" << c.loops;
    EXPECT_EQ(steps, 1);
    // Added to the 1.25 s already run, this goes well past the end, so further steps or a second
    // completion would show up in the counts.
    StepSeconds(c.loops, 0.25f);
    EXPECT_FLOAT_EQ(value, c.atEnd) << int(c.type) << "/" << c.loops;
    // The last loop counts as a step too, on top of the completion.
    EXPECT_EQ(steps, c.loops);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween.IsActive());
  }
}

TEST_F(TweenTest, EndlessYoyoRunsUntilKilledAndCannotBeCompleted) {
  int completions = 0, kills = 0;
  Tween tween = Tween::ScaleY(t, 0.92f, 0.25f)
                    .SetLoops(-1, LoopType::Yoyo)
                    .OnComplete([&] { ++completions; })
                    .OnKill([&] { ++kills; });
  EXPECT_TRUE(std::isinf(tween.Duration()));
  StepSeconds(10.5);  // 42 loops: back at the start
  EXPECT_TRUE(tween.IsPlaying());
  // 10.5 s holds exactly 42 loops of 0.25 s; 41 is accepted because summed frame times may fall
  // just short of the last boundary.
  EXPECT_GE(tween.CompletedLoops(), 41);
  EXPECT_NEAR(t->localScale().y, 1.f, 0.01f);
  // With no end to jump to, Complete only kills the tween: OnKill fires and OnComplete does not.
  tween.Complete();
  EXPECT_FALSE(tween.IsActive());
  EXPECT_EQ(completions, 0) << "an endless tween has no end to complete to";
  EXPECT_EQ(kills, 1);
}

TEST_F(TweenTest, RelativeFromAndDelay) {
  t->SetLocalPosition({1, 1, 0});
  // A relative target is added to the start: {1, 1, 0} plus {2, 0, 0} gives {3, 1, 0}.
  RunToEnd(Tween::LocalMove(t, {2, 0, 0}, 0.5f).SetRelative());
  EXPECT_EQ(t->localPosition(), (Vector3{3, 1, 0}));

  Tween from = Tween::Scale(t, 3.f, 1.f).From();
  EXPECT_EQ(t->localScale(), (Vector3{3, 3, 3})) << "From jumps to the given value at once";
  // From swaps the two ends, so the tween runs from 3 back to the scale the object had before,
  // which is 1.
  RunToEnd(from);
  EXPECT_EQ(t->localScale(), (Vector3{1, 1, 1}));

  value = 0;
  int starts = 0;
  Tween delayed = ValueTo(1, 0.5f).SetDelay(1.f).OnStart([&] { ++starts; });
  StepSeconds(0.9);
  EXPECT_EQ(value, 0.f);
  EXPECT_EQ(starts, 0);
  // Of the 1 s delay 0.1 s is left, and with the 0.5 s of movement that makes 0.6. OnStart waits
  // for the delay to pass, hence no start counted above.
  EXPECT_NEAR(RunToEnd(delayed), 0.6, kFrame + 1e-6);
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(value, 1.f);
}

TEST_F(TweenTest, RealTimeTweensRunWhileTheGameIsPaused) {
  Time::SetTimeScale(0);
  float gameValue = 0;
  Tween game =
      Tween::To<float>([&] { return gameValue; }, [&](const float& v) { gameValue = v; }, 1, 0.5f);
  Tween real = ValueTo(1, 0.5f).SetUpdate(true);
  bool called = false;
  Tween::DelayedCall(
      0.3f, [&] { called = true; }, true);
  // Forty frames are about 0.67 s of real time, enough for the 0.5 s tween and the 0.3 s call that
  // ignore the time scale. The game tween gets no time at all and stays at 0.
  StepFrames(40);
  EXPECT_FALSE(real.IsActive());
  EXPECT_EQ(value, 1.f);
  EXPECT_TRUE(called);
  EXPECT_EQ(gameValue, 0.f);
  EXPECT_TRUE(game.IsActive());

  Time::SetTimeScale(2);
  // At double speed the tween still takes 0.5 game seconds, but each frame now covers two frames'
  // worth of game time, so the tolerance doubles.
  EXPECT_NEAR(RunToEnd(game), 0.5, 2 * kFrame + 1e-6) << "game seconds";
}

TEST_F(TweenTest, SequenceLaysTweensAndCallbacksOnATimeline) {
  std::vector<std::pair<std::string, double>> events;
  // Makes a callback that records its name and the game time. The name is captured by copy because
  // the callback outlives this call; the event list is shared by reference.
  auto at = [&](std::string name) {
    return [&events, name] { events.emplace_back(name, Time::time()); };
  };
  Sequence s = Sequence::Create();
  // Before the last step, the first scale fills 0 to 0.5, the slide joins it at 0, the interval
  // ends at 0.75 where the callback sits, and the second scale runs to 1.25. The turn is inserted
  // at 0.1 to 0.3. PrependInterval then shifts all of it by 0.5, which puts the end of the turn at
  // 0.8 and the callback at 1.25.
  s.Append(Tween::Scale(t, 2.f, 0.5f).OnComplete(at("grow")))
      .Join(Tween::LocalMoveX(t, 1, 0.25f).OnComplete(at("slide")))
      .AppendInterval(0.25f)
      .AppendCallback(at("call"))
      .Append(Tween::Scale(t, 0.5f, 0.5f).SetEase(Ease::Linear))
      .Insert(0.1f, Tween::LocalRotate(t, {0, 0, 30}, 0.2f).OnComplete(at("turn")))
      .PrependInterval(0.5f)
      .OnComplete(at("done"));
  // Joined and inserted tweens add no length here, since they end before the appended parts do.
  EXPECT_FLOAT_EQ(s.Duration(), 0.5f + 0.5f + 0.25f + 0.5f);

  StepSeconds(1.5, 0.05f);
  // The second scale starts from where the first one ended.
  EXPECT_NEAR(t->localScale().x, 2.f - 1.5f * 0.5f, 1e-4f);
  RunToEnd(s);
  EXPECT_EQ(t->localScale(), (Vector3{0.5f, 0.5f, 0.5f}));
  EXPECT_EQ(t->localPosition().x, 1.f);
  EXPECT_EQ(t->localEulerAngles().z, 30.f);

  const std::pair<std::string, double> expected[] = {
      {"turn", 0.8}, {"slide", 0.75}, {"grow", 1.0}, {"call", 1.25}, {"done", 1.75}};
  ASSERT_EQ(events.size(), std::size(expected));
  for (const auto& [name, time] : expected) {
    // Events are looked up by name, as the expected list is not in time order: the slide ends
    // before the turn.
    auto it = std::find_if(events.begin(), events.end(), [&](auto& e) { return e.first == name; });
    ASSERT_NE(it, events.end()) << name;
    EXPECT_NEAR(it->second, time, 0.05 + 1e-6) << name;
  }
}

TEST_F(TweenTest, SequenceLoopsRewindOrPlayBackwards) {
  for (LoopType type : {LoopType::Restart, LoopType::Yoyo}) {
    platform::Engine::Reset();
    object = platform::CreateGameObject("thing");
    t = &object->transform();
    int calls = 0;
    Sequence s = Sequence::Create();
    s.Append(Tween::LocalMoveX(t, 1, 0.5f).SetEase(Ease::Linear))
        .AppendCallback([&] { ++calls; })
        .Append(Tween::LocalMoveY(t, 1, 0.5f).SetEase(Ease::Linear))
        .SetLoops(2, type);
    // One pass takes 1 s, so this stops a quarter of a second into the second pass. Played
    // backwards, that pass undoes the y move first, which is why x has not moved yet.
    StepSeconds(1.25, 0.05f);
    if (type == LoopType::Restart) {
      // Second loop, a quarter in: y back to its start, x halfway again.
      EXPECT_NEAR(t->localPosition().x, 0.5f, 1e-4f);
      EXPECT_NEAR(t->localPosition().y, 0.f, 1e-4f);
    } else {
      // Playing back: x still at its end, y halfway down.
      EXPECT_NEAR(t->localPosition().x, 1.f, 1e-4f);
      EXPECT_NEAR(t->localPosition().y, 0.5f, 1e-4f);
    }
    RunToEnd(s);
    // Two Yoyo passes end back at the start, with the callback fired only on the way out.
    Vector3 end = type == LoopType::Restart ? Vector3{1, 1, 0} : Vector3{0, 0, 0};
    EXPECT_EQ(t->localPosition(), end) << int(type);
    EXPECT_EQ(calls, type == LoopType::Restart ? 2 : 1) << "callbacks fire on forward passes";
  }
}

TEST_F(TweenTest, KillStopsWhereItIsOrCompletesFirst) {
  struct Case {
    bool complete;
    float expectedX;
    int completions;
  };
  for (const Case c : {Case{false, 0.5f, 0}, Case{true, 1.f, 1}}) {
    // Without this the second case would start at 0.5, where the first one was killed.
    t->SetLocalPosition({});
    int completions = 0, kills = 0;
    Tween tween = Tween::LocalMoveX(t, 1, 1)
                      .SetEase(Ease::Linear)
                      .OnComplete([&] { ++completions; })
                      .OnKill([&] { ++kills; });
    StepSeconds(0.5, 0.05f);
    // Halfway through, a plain kill leaves x at 0.5 with no completion, while Kill(true) first
    // jumps to the end and fires OnComplete. OnKill fires once either way.
    tween.Kill(c.complete);
    StepFrames(10);
    EXPECT_NEAR(t->localPosition().x, c.expectedX, 1e-5f) << c.complete;
    EXPECT_EQ(completions, c.completions) << c.complete;
    EXPECT_EQ(kills, 1);
    EXPECT_FALSE(tween.IsActive());
  }
}

TEST_F(TweenTest, KillByTargetTouchesOnlyThatTargetsTweens) {
  auto* other = &platform::CreateGameObject("other")->transform();
  int completions = 0;
  Tween::LocalMoveX(t, 1, 1).OnComplete([&] { ++completions; });
  Tween::Scale(t, 2.f, 1).OnComplete([&] { ++completions; });
  Sequence seq = Sequence::Create();
  seq.Append(Tween::Scale(other, 3.f, 1)).SetTarget(other);
  Tween otherMove = Tween::LocalMoveY(other, 1, 1);
  StepFrames(3);
  EXPECT_TRUE(Tween::IsTweening(t));

  // Passing true completes both tweens before killing them, so the scale lands on 2 and both
  // callbacks have run by the time the call returns.
  EXPECT_EQ(Tween::KillTweensOf(t, true), 2);
  EXPECT_EQ(completions, 2);
  EXPECT_EQ(t->localScale().x, 2.f);
  EXPECT_FALSE(Tween::IsTweening(t));
  EXPECT_TRUE(seq.IsActive());

  // The two are the sequence and the separate move; the scale inside the sequence is not counted
  // by itself. Nothing is completed this time, so the scale stays short of 3.
  EXPECT_EQ(Tween::KillTweensOf(other), 2) << "a sequence matches its own target";
  EXPECT_FALSE(otherMove.IsActive());
  EXPECT_LT(other->localScale().x, 3.f);

  ValueTo(1, 1);
  ValueTo(2, 1);
  EXPECT_EQ(Tween::KillAll(), 2);
  EXPECT_EQ(platform::TweenManager::Instance().ActiveCount(), 0u);
}

TEST_F(TweenTest, DestroyedTargetsAreNeverTouchedAgain) {
  auto* doomed = platform::CreateGameObject("doomed");
  bool called = false;
  Tween lone = Tween::LocalMoveX(&doomed->transform(), 5, 1).OnComplete([&] { called = true; });
  Sequence s = Sequence::Create();
  s.Append(Tween::Scale(&doomed->transform(), 2.f, 0.2f))
      .Append(Tween::LocalMoveX(t, 3, 0.2f))
      .AppendCallback([&] { called = true; });
  StepFrames(2);
  platform::Destroy(doomed);  // takes effect at the end of this frame
  StepFrames(1);
  // The sequence lasts 0.4 s, with the living object's move in its second half. That move still
  // starts on time although the first part lost its target.
  StepSeconds(0.5);
  EXPECT_FALSE(lone.IsActive());
  EXPECT_TRUE(called) << "the sequence goes on with its living parts";
  EXPECT_EQ(t->localPosition().x, 3.f);
}

TEST_F(TweenTest, CallbacksMayKillAndCreateTweensWhileTheListIsWalked) {
  float a = 0, b = 0;
  // Stays an empty handle until the completion callback fills it, so the valid() check below also
  // proves that the callback ran.
  Tween late;
  Tween other = Tween::To<float>([&] { return b; }, [&](const float& v) { b = v; }, 1, 1)
                    .SetEase(Ease::Linear);
  Tween first = ValueTo(1, 0.1f).OnComplete([&] {
    other.Kill();
    Tween::KillTweensOf(t);
    late = Tween::To<float>([&] { return a; }, [&](const float& v) { a = v; }, 1, 0.1f);
  });
  Tween::LocalMoveX(t, 1, 1).OnUpdate([&] {
    if (value >= 1) Tween::KillAll();  // kills the creator and everything alive
  });
  StepSeconds(0.1);
  StepFrames(1);
  EXPECT_FALSE(first.IsActive());
  EXPECT_FALSE(other.IsActive());
  // The linear tween was killed about a tenth of the way through, so its value must have stopped
  // near 0.1.
  EXPECT_LT(b, 0.2f);
  ASSERT_TRUE(late.valid());
  RunToEnd(late);
  EXPECT_EQ(a, 1.f) << "a tween made by a callback starts the next frame";
}

TEST_F(TweenTest, RotationTakesTheShortWayUnlessToldOtherwise) {
  struct Case {
    platform::RotateMode mode;
    float midway;
  };
  // From 350 to 10, Fast goes 20 degrees forward through 360. FastBeyond360 takes the numbers as
  // given and turns back through 340 degrees, passing 180 halfway.
  const Case cases[] = {{platform::RotateMode::Fast, 360.f},
                        {platform::RotateMode::FastBeyond360, 180.f}};
  for (const Case& c : cases) {
    t->SetLocalEulerAngles({0, 0, 350});
    Tween tween = Tween::LocalRotate(t, {0, 0, 10}, 1, c.mode).SetEase(Ease::Linear);
    StepSeconds(0.5, 0.05f);
    // Both sides are normalized because 360 and 0 are the same direction and either may be stored.
    EXPECT_NEAR(platform::NormalizeDegrees(t->localEulerAngles().z),
                platform::NormalizeDegrees(c.midway), 1e-3f);
    RunToEnd(tween);
    // The stored angle is the requested 10 and not 370, even after crossing 360.
    EXPECT_EQ(t->localEulerAngles().z, 10.f);
  }
}

TEST_F(TweenTest, JumpAndShakeEndWhereTheyShould) {
  t->SetPosition({0, 0, 0});
  float highest = 0;
  Tween jump = Tween::Jump(t, {4, 0, 0}, 3, 1, 0.5f).OnUpdate([&] {
    highest = std::max(highest, t->position().y);
  });
  RunToEnd(jump);
  EXPECT_EQ(t->position(), (Vector3{4, 0, 0}));
  // The height is sampled once per frame and the true peak may lie between two frames, hence the
  // tolerance.
  EXPECT_NEAR(highest, 3.f, 0.1f);

  float farthest = 0;
  // The shake starts where the jump ended, so distances are measured from {4, 0, 0}. It must move
  // visibly, stay within its strength of 0.3 and return to that point.
  Tween shake = Tween::ShakePosition(t, 0.5f, 0.3f).OnUpdate([&] {
    farthest = std::max(farthest, Vector3::Distance(t->localPosition(), {4, 0, 0}));
  });
  RunToEnd(shake);
  EXPECT_EQ(t->localPosition(), (Vector3{4, 0, 0}));
  EXPECT_GT(farthest, 0.05f);
  EXPECT_LE(farthest, 0.3f + 1e-4f);
}

TEST_F(TweenTest, SequencesRefuseTweensThatAlreadyRun) {
  Tween running = ValueTo(1, 1);
  StepFrames(1);
  Sequence s = Sequence::Create();
  // The tween has already run for a frame, so it is refused with a log message and the sequence
  // keeps its length of 0.
  s.Append(running);
  EXPECT_FLOAT_EQ(s.Duration(), 0.f);
  EXPECT_TRUE(LogContains("only a fresh tween"));
  StepFrames(1);
  // A sequence takes no more parts after its first frame, and this too is logged and not thrown.
  s.AppendInterval(1);
  EXPECT_TRUE(LogContains("cannot be changed once it has started"));
}

TEST_F(TweenTest, AThrowingCallbackIsLoggedAndItsTweenKilled) {
  Tween bad = ValueTo(1, 0.2f).OnUpdate([] { throw std::runtime_error("boom"); });
  Tween good = Tween::LocalMoveX(t, 1, 0.2f);
  // The exception must not escape the frame step: only the tween that threw is killed, and the
  // other one carries on.
  StepFrames(1);
  EXPECT_FALSE(bad.IsActive());
  EXPECT_TRUE(good.IsActive());
  EXPECT_TRUE(LogContains("boom"));
}

TEST_F(TweenTest, EngineResetDropsEveryTween) {
  bool touched = false;
  ValueTo(1, 1).SetLoops(-1).OnUpdate([&] { touched = true; });
  platform::Engine::Reset();
  // The reset removes the manager itself and not just its tweens. The tween was endless, so it
  // could not have ended by itself, and the frames stepped below show that it is no longer
  // updated.
  EXPECT_EQ(platform::TweenManager::Existing(), nullptr);
  StepFrames(3);
  EXPECT_FALSE(touched);
}

}  // namespace
