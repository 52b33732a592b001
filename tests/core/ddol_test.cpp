/*
 * Checks that DDOL hands out one host object, which lives in the engine's persistent scene and so
 * outlasts scene loads, and that it passes update, pause and quit notifications on to its
 * listeners. The test drives the engine while a recorder notes what arrives.
 */
#include "core/ddol.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/application.h"
#include "support/engine_fixture.h"

namespace {

class DDOLTest : public testing_support::EngineTest {};

struct Recorder {
  std::vector<int> calls;  // 1 paused, 0 resumed, 2 quit, 3 update
  void OnPause(bool paused) { calls.push_back(paused ? 1 : 0); }
  void OnQuit() { calls.push_back(2); }
  void OnUpdate() { calls.push_back(3); }
};

TEST_F(DDOLTest, OneHostSurvivesSceneLoadsAndForwardsTheNotifications) {
  DDOL& host = DDOL::Instance();
  EXPECT_EQ(&DDOL::Instance(), &host);
  EXPECT_EQ(host.gameObject()->name(), "DDOL");
  EXPECT_EQ(host.gameObject()->scene(), &platform::Engine::Instance().persistentScene());

  Recorder r;
  host.OnApplicationPauseE.Add(Listener<bool>(&r, &Recorder::OnPause));
  host.OnApplicationQuitE.Add(Listener<>(&r, &Recorder::OnQuit));
  host.OnUpdateE.Add(Listener<>(&r, &Recorder::OnUpdate));

  auto& scenes = platform::Engine::Instance().scenes();
  scenes.Register("A", [](platform::Scene&) {});
  scenes.LoadScene("A");
  StepFrames(2);
  platform::Application::Pause(true);
  platform::Application::Pause(false);
  platform::Engine::Instance().BroadcastQuit();
  // Two frames give 3, 3, then pause 1, resume 0 and quit 2. Comparing the whole list checks the
  // order and rules out extra calls.
  EXPECT_EQ(r.calls, (std::vector<int>{3, 3, 1, 0, 2}));
  EXPECT_EQ(&DDOL::Instance(), &host);

  host.OnUpdateE.Remove(Listener<>(&r, &Recorder::OnUpdate));
  StepFrames(1);
  EXPECT_EQ(r.calls.size(), 5u);
}

}  // namespace
