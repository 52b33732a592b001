/*
 * Steps a simulated engine to check repeating timers, delayed-call routines and a countdown clock.
 * Timers sit in a registry reached through static calls and shared between tests, so the fixture
 * empties it before and after each one. A routine runs its first part inside the call that starts
 * it and the rest only as a test steps seconds or frames, hence the expectations placed directly
 * after a start. Several steps run slightly past a tick, so that frame rounding does not decide
 * the result.
 */
#include <string>
#include <vector>

#include "common/delay_call_master.h"
#include "common/timer.h"
#include "common/timer_utils.h"
#include "platform/engine.h"
#include "platform/time.h"
#include "support/engine_fixture.h"

using KVR::Common::DelayCallMaster;
using platform::Time;

namespace {

// Adds nothing to the base component; it only gives timers and routines an owner to run on.
struct Host : platform::Component {};

class TimersTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    TimerUtils::StopAllTimer();
    hostObject = platform::CreateGameObject("Ticker");
    host = hostObject->AddComponent<Host>();
  }
  void TearDown() override {
    // Comes before the base teardown, so the timers are stopped before the fixture takes the
    // engine down.
    TimerUtils::StopAllTimer();
    EngineTest::TearDown();
  }
  platform::GameObject* hostObject = nullptr;
  Host* host = nullptr;
};

TEST_F(TimersTest, RepeatingTimerTicksAtOnceThenEverySecond) {
  int ticks = 0;
  auto timer = TimerUtils::StartTimer(&hostObject->transform(), host, 1.f, [&] { ++ticks; });
  EXPECT_EQ(ticks, 1);
  // Ticks fall at 0, 1 and 2 s, which makes three by 2.5 s.
  StepSeconds(2.5);
  EXPECT_EQ(ticks, 3);
  timer->Start();  // restart ticks at once again
  EXPECT_EQ(ticks, 4);
  StepSeconds(0.5);
  EXPECT_EQ(ticks, 4);
  // The restart at 2.5 s moves the next tick to 3.5 s. Had the old schedule kept running, its tick
  // at 3 s would make the total 6 here.
  StepSeconds(0.6);
  EXPECT_EQ(ticks, 5);
}

TEST_F(TimersTest, StoppingMissingOrIdleTimersWarns) {
  platform::GameObject* other = platform::CreateGameObject("Nobody");
  TimerUtils::StopTimer(&other->transform(), true);
  EXPECT_TRUE(LogContains("Mono Nobody not working!"));
  auto timer = TimerUtils::CreateTimer(&hostObject->transform(), host, 1.f, {});
  // CreateTimer registers the timer without starting it, so this Stop finds nothing running and
  // logs the warning.
  timer->Stop();
  EXPECT_TRUE(LogContains("TimerMonoCoroutine Ticker cant stopped!"));
  timer->Start();
  timer->Stop();
  EXPECT_TRUE(LogContains("TimerMonoCoroutine Ticker stopped!"));
}

TEST_F(TimersTest, StopAllByOwnerRemovesOnlyThatOwnersTimers) {
  auto* otherHost = platform::CreateGameObject("Other")->AddComponent<Host>();
  int mine = 0, theirs = 0;
  TimerUtils::StartTimer(&hostObject->transform(), host, 1.f, [&] { ++mine; });
  TimerUtils::StartTimer(&hostObject->transform(), host, 1.f, [&] { ++mine; });
  auto kept = TimerUtils::StartTimer(&otherHost->gameObject()->transform(), otherHost, 1.f,
                                     [&] { ++theirs; });
  TimerUtils::StopAllTimer(host, true);
  EXPECT_TRUE(TimerUtils::GetTimers(host).empty());
  EXPECT_EQ(TimerUtils::coroutines().size(), 1u);
  EXPECT_EQ(TimerUtils::GetTimer(otherHost), kept);
  StepSeconds(1.1);
  // Both of the owner's timers ticked once on starting and never again, while the kept one ticked
  // on starting and at 1 s.
  EXPECT_EQ(mine, 2);
  EXPECT_EQ(theirs, 2);
  TimerUtils::StopAllTimer();
  EXPECT_TRUE(TimerUtils::coroutines().empty());
  StepSeconds(1.1);
  EXPECT_EQ(theirs, 2);
}

TEST_F(TimersTest, TimerOnDisabledOwnerCanBeStartedAgain) {
  int ticks = 0;
  auto timer = TimerUtils::StartTimer(&hostObject->transform(), host, 1.f, [&] { ++ticks; });
  hostObject->SetActive(false);  // the engine ends the routine; the registry is not told
  StepSeconds(2.1);
  EXPECT_EQ(ticks, 1);
  // The handle still looks set although its routine has ended, so a set handle does not prove that
  // a timer is running. Start has to work despite the stale handle.
  EXPECT_TRUE(static_cast<bool>(timer->Coroutine));
  hostObject->SetActive(true);
  timer->Start();
  EXPECT_EQ(ticks, 2);
}

TEST_F(TimersTest, RepeatCallCountsAndEnds) {
  std::vector<std::pair<int, double>> calls;
  auto handle = host->StartRoutine(
      DelayCallMaster::RepeatCall(0.5f, 3, [&](int n) { calls.emplace_back(n, Time::time()); }));
  // Calls come at 0, 0.5 and 1 s, but the routine also waits after the last one and ends at 1.5 s.
  // The two steps look at it on either side of that moment.
  StepSeconds(1.45);
  EXPECT_TRUE(platform::Engine::Instance().routines().IsRunning(handle));
  StepSeconds(0.06);
  EXPECT_FALSE(platform::Engine::Instance().routines().IsRunning(handle));
  ASSERT_EQ(calls.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(calls[i].first, i);
    EXPECT_NEAR(calls[i].second, 0.5 * i, 1e-3);
  }
  // With a count of 0 the routine finishes inside StartRoutine, without a call or a wait.
  EXPECT_FALSE(platform::Engine::Instance().routines().IsRunning(
      host->StartRoutine(DelayCallMaster::RepeatCall(0.5f, 0, [&](int) { FAIL(); }))));
}

TEST_F(TimersTest, DelayedCallsFollowTheirClock) {
  struct Case {
    bool unscaled;
    float timeScale;
    int expectedFrame;  // 1 s delay at 60 frames a second
  };
  for (Case c : {Case{false, 1.f, 60}, Case{false, 4.f, 15}, Case{true, 4.f, 60}}) {
    // The reset restarts the frame count, so expectedFrame can be compared directly. The host is
    // created anew for each case because the earlier one belonged to the engine state before the
    // reset.
    platform::Engine::Reset();
    host = platform::CreateGameObject("h")->AddComponent<Host>();
    Time::SetTimeScale(c.timeScale);
    int64_t calledAt = -1;
    host->StartRoutine(
        DelayCallMaster::WaitAndDoIE(1.f, [&] { calledAt = Time::frameCount(); }, c.unscaled));
    // 70 frames outlast the longest case. At time scale 4 a scaled second passes in 60 / 4 = 15
    // frames, while the unscaled delay still takes 60.
    StepFrames(70);
    EXPECT_EQ(calledAt, c.expectedFrame) << "unscaled " << c.unscaled;
  }
  host->StartRoutine(DelayCallMaster::WaitAndDoIE(0.f, nullptr));  // missing callback is fine
  StepFrames(2);
}

TEST_F(TimersTest, FrameAndEndOfFrameCalls) {
  std::vector<int64_t> at;
  host->StartRoutine(DelayCallMaster::WaitForFrame([&] { at.push_back(Time::frameCount()); }, 0));
  // A wait of 0 frames calls back before StartRoutine returns, so no step is needed.
  EXPECT_EQ(at, (std::vector<int64_t>{0}));
  host->StartRoutine(DelayCallMaster::WaitForFrame([&] { at.push_back(Time::frameCount()); }, 2));
  StepFrames(3);
  EXPECT_EQ(at, (std::vector<int64_t>{0, 2}));
  bool drawn = false;
  host->StartRoutine(DelayCallMaster::WaitForEndOfFrame([&] { drawn = true; }));
  EXPECT_FALSE(drawn);
  StepFrames(1);
  EXPECT_TRUE(drawn);
}

TEST_F(TimersTest, CountdownReportsEverySecondAndHonoursPause) {
  KVR::Common::Timer clock(host);
  std::vector<std::string> events;
  clock.OnStart = [&] { events.push_back("start"); };
  clock.OnTimeChange = [&](int t) { events.push_back(std::to_string(t)); };
  clock.OnDone = [&] { events.push_back("done"); };

  clock.Start(0);
  // A countdown from 0 reports its start, its only value and its end before Start returns.
  EXPECT_EQ(events, (std::vector<std::string>{"start", "0", "done"}));
  EXPECT_FALSE(clock.IsRunning);

  events.clear();
  clock.Start(3);
  StepSeconds(1.05);
  clock.PauseClock = true;  // set during the second wait: that wait still counts down
  StepSeconds(5);
  // The wait under way when the pause was set took the count from 2 to 1; the remaining seconds of
  // the pause changed nothing.
  EXPECT_EQ(clock.CurrentTime(), 1);
  clock.PauseClock = false;
  StepSeconds(1.1);
  EXPECT_EQ(events, (std::vector<std::string>{"start", "3", "2", "1", "0", "done"}));

  events.clear();
  clock.Start(5);
  clock.Stop(true);
  StepSeconds(2);
  // Stop(true) reports done and sets the time to 0, but sends no time change for that 0.
  EXPECT_EQ(events, (std::vector<std::string>{"start", "5", "done"}));
  EXPECT_EQ(clock.CurrentTime(), 0);
}

TEST_F(TimersTest, CountdownStoppedFromItsOwnCallbackEndsOnce) {
  KVR::Common::Timer clock(host);
  int done = 0;
  clock.OnTimeChange = [&](int t) {
    if (t == 1) clock.Stop(true);
  };
  clock.OnDone = [&] { ++done; };
  clock.Start(2);
  // Runs past the countdown's natural end at 2 s, so a routine that survived the Stop made inside
  // its own callback would report done a second time.
  StepSeconds(3);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(clock.IsRunning);
}

}  // namespace
