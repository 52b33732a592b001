/*
 * Checks when routines resume and what ends them. A host component starts the routines, and
 * StepFrames then advances the engine so that due waits resume. Steps notes the frame count before
 * and after a single wait, so the two entries show how long that wait took. Other tests count or
 * trace from lambdas and look at the handles, the log and the engine's routine count to see what
 * is still running.
 */
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/engine.h"
#include "platform/time.h"
#include "support/engine_fixture.h"

using platform::Routine;
using platform::Time;

namespace {

struct Host : platform::Component {};

class RoutineTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    host = platform::CreateGameObject("host")->AddComponent<Host>();
  }
  Host* host = nullptr;
  std::vector<int64_t> frames;  // frame counts at which a step ran
};

// The coroutine keeps the reference across its wait, so the vector must outlive it. A kind outside
// 0 to 3 waits for nothing.
Routine Steps(std::vector<int64_t>& out, int kind) {
  out.push_back(Time::frameCount());
  switch (kind) {
    case 0: co_await platform::NextFrame{}; break;
    case 1: co_await platform::WaitForSeconds{0.5f}; break;
    case 2: co_await platform::WaitForSecondsRealtime{0.5f}; break;
    case 3: co_await platform::WaitForEndOfFrame{}; break;
  }
  out.push_back(Time::frameCount());
}

TEST_F(RoutineTest, EachWaitResumesWhenDue) {
  struct Case {
    int kind;
    float timeScale;
    int64_t resumeFrame;  // started outside a frame, at frame 0
  };
  // Frames last 1/60 s here, so 0.5 s takes 30 of them; at time scale 2 each brings 1/30 s of game
  // time and 15 are enough.
  const Case cases[] = {
      {0, 1.f, 1},   // next frame
      {1, 1.f, 30},  // half a second of game time
      {1, 2.f, 15},  // game time runs twice as fast
      {2, 2.f, 30},  // real time ignores the time scale
      {3, 1.f, 1},   // end of the next frame drawn
  };
  for (const Case& c : cases) {
    // Puts the frame count back to 0, from which resumeFrame is counted. The host from before the
    // reset must not be used again, hence the new one.
    platform::Engine::Reset();
    host = platform::CreateGameObject("host")->AddComponent<Host>();
    Time::SetTimeScale(c.timeScale);
    frames.clear();
    host->StartRoutine(Steps(frames, c.kind));
    ASSERT_EQ(frames.size(), 1u) << "runs at once up to its first wait";
    StepFrames(40);
    ASSERT_EQ(frames.size(), 2u) << "kind " << c.kind;
    EXPECT_EQ(frames[1], c.resumeFrame) << "kind " << c.kind;
  }
}

TEST_F(RoutineTest, EndOfFrameWaitStartedInUpdateResumesSameFrame) {
  struct Starter : platform::Component {
    std::vector<int64_t>* out;
    bool done = false;
    void Update() override {
      if (done) return;
      done = true;
      StartRoutine(Steps(*out, 3));
    }
  };
  auto* s = platform::CreateGameObject("s")->AddComponent<Starter>();
  s->out = &frames;
  StepFrames(1);
  // The wait began in frame 1's Update, before that frame's end, so both entries are 1.
  EXPECT_EQ(frames, (std::vector<int64_t>{1, 1}));
}

TEST_F(RoutineTest, WaitUntilAndNestedRoutines) {
  bool open = false;
  std::vector<std::string> trace;
  // These lambdas must outlive their routines: a coroutine reaches its captures through the lambda
  // object, not through a copy in its own frame.
  auto child = [&]() -> Routine {
    trace.push_back("child");
    co_await platform::WaitUntil([&] { return open; });
    trace.push_back("child done");
  };
  auto parent = [&]() -> Routine {
    co_await child();
    trace.push_back("parent done");
  };
  host->StartRoutine(parent());
  StepFrames(3);
  EXPECT_EQ(trace, (std::vector<std::string>{"child"}));
  open = true;
  // One frame finishes both, because the child's end lets the parent go on without a further
  // frame.
  StepFrames(1);
  EXPECT_EQ(trace, (std::vector<std::string>{"child", "child done", "parent done"}));
  EXPECT_EQ(platform::Engine::Instance().routines().Count(), 0u);
}

TEST_F(RoutineTest, RoutinesEndWithTheirOwnerOrWhenStopped) {
  int ticks = 0;
  auto loop = [&]() -> Routine {
    for (;;) {
      ++ticks;
      co_await platform::NextFrame{};
    }
  };
  auto handle = host->StartRoutine(loop());
  StepFrames(2);
  // One tick on starting, then one for each of the two frames.
  EXPECT_EQ(ticks, 3);
  host->gameObject()->SetActive(false);
  StepFrames(2);
  EXPECT_EQ(ticks, 3);
  EXPECT_FALSE(platform::Engine::Instance().routines().IsRunning(handle));

  host->gameObject()->SetActive(true);
  handle = host->StartRoutine(loop());
  host->StopRoutine(handle);
  StepFrames(2);
  // Only the start added a tick. The stop came before the next frame, and activating the object
  // did not revive the earlier loop.
  EXPECT_EQ(ticks, 4);

  // Starting on an inactive object is refused with a warning.
  host->gameObject()->SetActive(false);
  EXPECT_FALSE(host->StartRoutine(loop()));
  EXPECT_TRUE(LogContains("inactive"));
}

TEST_F(RoutineTest, RoutineThatStopsItselfOrThrows) {
  platform::RoutineHandle self;
  int after = 0;
  auto selfStop = [&]() -> Routine {
    // This wait lets StartRoutine return first, so self holds the handle by the time it is read.
    co_await platform::NextFrame{};
    host->StopRoutine(self);
    co_await platform::NextFrame{};
    ++after;
  };
  self = host->StartRoutine(selfStop());
  auto thrower = [&]() -> Routine {
    co_await platform::NextFrame{};
    throw std::runtime_error("routine broke");
  };
  host->StartRoutine(thrower());
  StepFrames(4);
  EXPECT_EQ(after, 0);
  // The exception ends its routine and is logged; it does not escape through StepFrames, which
  // would fail the test.
  EXPECT_TRUE(LogContains("routine broke"));
  EXPECT_EQ(platform::Engine::Instance().routines().Count(), 0u);
}

}  // namespace
