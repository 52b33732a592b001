/*
 * Runs bursts of reward icons from first spawn to payout. MagnetCoinControl emits icons from a
 * template, scatters each one, draws it to the target and returns it to a pool; its callbacks fire
 * for each spawn, for each arrival and once for the finished burst. AllMagnetControl picks the
 * burst for a reward kind and adds the label, the target's pulse, the particles and the sound.
 * Simulated time is stepped by the tests, and the random directions are seeded or scripted, so
 * distances and arrival times can be worked out.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/audio_play_event_channel.h"
#include "core/channel_assets.h"
#include "core/game_manager.h"
#include "platform/canvas.h"
#include "platform/engine.h"
#include "platform/image.h"
#include "platform/particle_system.h"
#include "platform/random.h"
#include "platform/templates.h"
#include "platform/text.h"
#include "platform/time.h"
#include "support/engine_fixture.h"
#include "support/scripted_random.h"
#include "ui/all_magnet_control.h"
#include "ui/magnet_coin_control.h"

using platform::GameObject;
using platform::Time;
using platform::Vector3;

namespace {

constexpr float kFrame = 1.f / 60.f;

// A canvas at scale 1 (one world unit per canvas unit) holding a control at the origin and a
// counter 600 units to the right. Scatter: 0.1 s at 500 units/s; attraction: 1500 units/s.
class MagnetTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // A fixed seed makes the scatter directions the same on each run.
    platform::Random::Seed(7);
    // The label must stay the icon's first child: tests reach it through GetChild(0).
    platform::Templates::Register("Test coin", [](GameObject* parent) {
      GameObject* icon = platform::CreateGameObject("Coin", parent);
      icon->AddComponent<platform::Image>();
      platform::CreateGameObject("Text", icon)->AddComponent<platform::Text>();
      return icon;
    });
    root = platform::CreateGameObject("Canvas");
    root->AddComponent<platform::Canvas>()->renderMode = platform::RenderMode::WorldSpace;
    target = platform::CreateGameObject("Counter", root);
    target->transform().SetPosition({600, 0, 0});
    control = platform::CreateGameObject("CoinFly", root)->AddComponent<MagnetCoinControl>();
    control->prefabs = "Test coin";
    control->magnetTrans = target;
    // Time first, then speed in steps of 500 units a second: 1 gives 500 here and 3 gives 1500
    // below.
    control->explodeSession = {0.1f, 1, {}};
    control->magnetSession = {1.f, 3, {}};
    control->minDistance = 0.2f;  // 20 units
    StepFrames(1);
  }

  int Spawned() const { return static_cast<int>(spawnTimes.size()); }
  // The callback stores times in the fixture, so it stays valid after Play has returned.
  MagnetCoinControl::SpawnUnit RecordSpawn() {
    return [this](GameObject*) { spawnTimes.push_back(Time::time()); };
  }

  GameObject* root = nullptr;
  GameObject* target = nullptr;
  MagnetCoinControl* control = nullptr;
  std::vector<double> spawnTimes;
};

TEST_F(MagnetTest, EmitsAtItsRateAndCompletesOnlyAfterTheLastArrival) {
  control->totalEmission = 10;
  control->emissionsPerSecond = 20;
  // arrivedAtCompletion starts at -1, so a completion that never came cannot be mistaken for one
  // with no arrivals.
  int arrived = 0, completions = 0, arrivedAtCompletion = -1;
  double start = Time::time();
  control->Play(
      RecordSpawn(),
      [&](GameObject* icon) {
        ++arrived;
        // The icon is already hidden by the time its arrival is reported.
        EXPECT_FALSE(icon->activeSelf());
      },
      [&] {
        ++completions;
        arrivedAtCompletion = arrived;
      });
  StepSeconds(0.5);
  ASSERT_EQ(Spawned(), 10);
  // The first icon leaves inside Play itself, without waiting for a frame.
  EXPECT_DOUBLE_EQ(spawnTimes.front(), start);
  // Ten icons at 20 a second: the last leaves 9 / 20 = 0.45 s after the first, give or take a
  // frame.
  EXPECT_NEAR(spawnTimes.back() - start, 0.45, kFrame + 1e-6);
  StepSeconds(1.5);
  EXPECT_EQ(arrived, 10);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(arrivedAtCompletion, 10);
  // All the icons are back in the pool and none is left in the flying list.
  EXPECT_EQ(control->particlePool.size(), 10u);
  EXPECT_TRUE(control->flying().empty());
}

TEST_F(MagnetTest, ScatterMovesAlongTheDrawnDirectionAndAZeroDrawStaysPut) {
  struct Case {
    float dx, dy;
    float expectX;  // after the scatter phase
  };
  // Six frames of scatter (0.1 s) at 500 units/s: 50 units. The first step is taken at once.
  control->explodeSession.time = 0.095f;
  for (Case c : {Case{1, 0, 50}, Case{0, 0, 0}}) {
    SCOPED_TRACE(c.dx);
    auto scripted = std::make_shared<test_support::ScriptedRandom>();
    // One icon draws two floats, the x and y of its direction.
    scripted->QueueFloats({c.dx, c.dy});
    platform::Random::SetSource(scripted);
    control->totalEmission = 1;
    GameObject* icon = nullptr;
    bool done = false;
    control->Play([&](GameObject* o) { icon = o; }, nullptr, [&] { done = true; });
    ASSERT_NE(icon, nullptr);
    // The step taken in Play and these five make six: 6 x 500 / 60 = 50 units.
    StepFrames(5);
    EXPECT_NEAR(icon->transform().position().x, c.expectX, 0.01f);
    EXPECT_NEAR(icon->transform().position().y, 0, 0.01f);
    StepSeconds(1);
    EXPECT_TRUE(done) << "the attraction phase still brings it in";
    // Puts the seeded source back, because the script holds just the two numbers already used.
    platform::Random::Seed(7);
  }
}

TEST_F(MagnetTest, IconStartingInsideTheArrivalRadiusArrivesAtOnce) {
  // With no scatter time the attraction begins within Play.
  control->explodeSession = {0, 1, {}};
  control->totalEmission = 1;
  GameObject* start = platform::CreateGameObject("Start", root);
  // 5 units off on each axis is about 7 from the target, inside the radius of 20.
  start->transform().SetPosition({595, 5, 0});
  int arrivedFrames = -1;
  int frame = Time::frameCount();
  control->Play(
      &start->transform(), nullptr, [&] { arrivedFrames = Time::frameCount() - frame; }, nullptr);
  EXPECT_EQ(arrivedFrames, 0) << "arrives in the frame its attraction phase begins";
}

TEST_F(MagnetTest, OverlappingBurstsShareThePoolAndEachCompletesOnItsOwn) {
  control->totalEmission = 3;
  control->emissionsPerSecond = 1000;  // one a frame
  int doneA = 0, doneB = 0;
  control->Play(nullptr, nullptr, [&] { ++doneA; });
  control->Play(nullptr, nullptr, [&] { ++doneB; });
  // Each burst has sent one icon in Play and one in each of these frames: three each, six
  // together.
  StepFrames(2);
  EXPECT_EQ(control->flying().size(), 6u) << "the second burst cannot take the first's icons";
  EXPECT_TRUE(control->particlePool.empty());
  StepSeconds(1.5);
  EXPECT_EQ(doneA, 1);
  EXPECT_EQ(doneB, 1);
  ASSERT_EQ(control->particlePool.size(), 6u);
  control->Play(nullptr, nullptr, nullptr);
  StepSeconds(1.5);
  // The third burst took its icons from the pool; otherwise the control would have more than six
  // children.
  EXPECT_EQ(control->transform()->childCount(), 6) << "later bursts reuse the pooled icons";
}

TEST_F(MagnetTest, DisabledMidBurstNeverCompletesButKeepsItsIcons) {
  control->totalEmission = 4;
  bool done = false;
  control->Play(nullptr, nullptr, [&] { done = true; });
  StepFrames(3);
  control->gameObject()->SetActive(false);
  // Longer than a whole burst needs, so the missing completion is not just a late one.
  StepSeconds(1.5);
  EXPECT_FALSE(done);
  control->gameObject()->SetActive(true);
  // Compared with the child count because the emission rate is left at its default here: however
  // many icons were made, each must be back in the pool.
  EXPECT_EQ(control->particlePool.size(), static_cast<size_t>(control->transform()->childCount()));
  EXPECT_TRUE(control->flying().empty());
}

TEST_F(MagnetTest, RewardKindsPulseTheTargetPlayTheirEffectsAndCallBack) {
  auto* all = root->AddComponent<AllMagnetControl>();
  StepFrames(1);
  ASSERT_EQ(AllMagnetControl::Instance(), all);
  auto* burst = platform::CreateGameObject("Burst", root)->AddComponent<platform::ParticleSystem>();
  burst->main.bursts = {{0, 5}};
  AudioPlayEventChannel sound("coin end");
  int sounds = 0;
  sound.OnEventRaised =
      AudioPlayEventChannel::ListenerType::Bind(&sounds, 0, [&](const AudioClip&) { ++sounds; });
  control->totalEmission = 2;
  // The list is indexed by the numeric value of the kind, so it has to be long enough before an
  // entry is set. The other entries stay without a control.
  all->magnetObjects.resize(5);
  all->magnetObjects[static_cast<int>(MagnetType::UNLOCK_REWARD)] = {MagnetType::UNLOCK_REWARD,
                                                                     control, burst, &sound};
  int called = 0;
  all->StartMagnetControl(MagnetType::UNLOCK_REWARD, "+25", [&] { ++called; });
  // The first icon is already flying when the call returns.
  GameObject* icon = control->flying().front();
  auto* label = icon->transform().GetChild(0)->gameObject();
  EXPECT_EQ(label->GetComponent<platform::Text>()->text, "+25");
  EXPECT_TRUE(label->activeSelf());
  // Just past the 0.1 s scatter.
  StepSeconds(0.12);
  EXPECT_FALSE(label->activeSelf()) << "the text goes when the scatter ends";
  // Stops on the frame of the callback, since the pulse is timed from there. The limit of 300
  // frames, 5 s, turns a missing callback into a failure instead of an endless loop.
  for (int i = 0; i < 300 && called == 0; ++i) StepFrames(1);
  ASSERT_EQ(called, 1);
  // Two icons arrive but one sound is played: the effects belong to the burst and not to each
  // icon.
  EXPECT_EQ(sounds, 1);
  EXPECT_TRUE(burst->isPlaying());
  StepSeconds(0.15);
  EXPECT_GT(target->transform().localScale().x, 1.2f) << "the counter pulses";
  StepSeconds(0.2);
  // 0.35 s after the payout the pulse is over and the scale is back at exactly 1.
  EXPECT_FLOAT_EQ(target->transform().localScale().x, 1.f);

  // A kind without a burst still pays out, and says why nothing flew.
  called = 0;
  all->StartMagnetControlNoAnimtion(MagnetType::DIAMOND, "", nullptr, [&] { ++called; });
  // The callback comes within the call, so a reward is not held up by a missing animation.
  EXPECT_EQ(called, 1);
  EXPECT_TRUE(LogContains("no burst set up for kind 1"));
}

TEST_F(MagnetTest, PlainBurstResetsIconsAnAnimatedBurstLeftFaded) {
  auto* all = root->AddComponent<AllMagnetControl>();
  all->magnetObjects.resize(5);
  all->magnetObjects[0] = {MagnetType::COIN, control, nullptr, nullptr};
  control->totalEmission = 1;
  control->explodeSession = {0.5f, 0, {}};   // stays put while it pops
  control->magnetSession = {1.f, 0.2f, {}};  // 100 units/s: still flying while it fades
  bool done = false;
  all->StartMagnetControl(MagnetType::COIN, "+1", [&] { done = true; });
  GameObject* icon = control->flying().front();
  // Halfway through the 0.5 s scatter, when the pop is large.
  StepSeconds(0.25);
  EXPECT_GT(icon->transform().localScale().x, 1.7f);
  // 1.45 s in, so about 0.95 s of flight: some 95 of the 600 units at this slow speed.
  StepSeconds(1.2);
  auto* image = icon->GetComponent<platform::Image>();
  EXPECT_LT(image->color.a, 0.7f) << "fading out on the way in";
  while (!done) StepFrames(10);
  done = false;
  all->StartMagnetControlNoAnimtion(MagnetType::COIN, "", nullptr, [&] { done = true; });
  // The pool hands back the very icon that was faded and scaled, which is what gives the checks
  // below their meaning.
  ASSERT_EQ(control->flying().front(), icon);
  EXPECT_FLOAT_EQ(image->color.a, 1.f);
  EXPECT_FLOAT_EQ(icon->transform().localScale().x, 1.f);
  EXPECT_FALSE(icon->transform().GetChild(0)->gameObject()->activeSelf());
}

}  // namespace
