// Particles: emission by bursts and rate over looping cycles, motion, deaths releasing their
// sparks, limits, and the two drawers (world and interface) reaching the screen.

#include <gtest/gtest.h>

#include <cmath>

#include "platform/camera.h"
#include "platform/graphics.h"
#include "platform/particle_system.h"
#include "platform/particle_system_renderer.h"
#include "platform/random.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/ui_builder.h"
#include "platform/ui_particle.h"
#include "support/engine_fixture.h"
#include "support/graphics_fixture.h"

namespace {

using platform::Color;
using platform::GameObject;
using platform::ParticleSystem;
using platform::Vector2;

// One particle system on a fresh object, with a fixed seed so that each test draws the same
// numbers. The tests mostly drive Simulate directly, without running frames.
class ParticleTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    platform::Random::Seed(11);
    system = platform::CreateGameObject("Effect")->AddComponent<ParticleSystem>();
    // Ten seconds outlasts the longest run of the emission tests, three seconds, so the living
    // count there equals the number emitted.
    system->main.lifetime = {10, 10};  // nothing dies unless a test says so
  }
  // Steps the simulation alone in `steps` equal parts.
  void Run(float seconds, int steps) {
    for (int i = 0; i < steps; ++i) system->Simulate(seconds / steps);
  }
  ParticleSystem* system = nullptr;
};

// Whether an effect plays never steers the game: its pieces draw from their own stream, and a
// seeded run repeats the effect's look too.
TEST_F(ParticleTest, EmittingLeavesTheGamesDrawsAloneAndRepeatsUnderASeed) {
  // Collects horizontal velocities. They are drawn at emission and no step is simulated in
  // between, so they are a fingerprint of the random draws behind a burst.
  auto positions = [this] {
    std::vector<float> xs;
    for (const platform::Particle& p : system->particles()) xs.push_back(p.velocity.x);
    return xs;
  };
  // The reference: the first shared draw after seeding with 3, with no particle involved.
  platform::Random::Seed(3);
  const float untouched = platform::Random::Value();

  platform::Random::Seed(3);
  system->Emit(50);
  // If emission took even one number from the shared source, this draw would be a later one in the
  // sequence and differ from the reference.
  EXPECT_EQ(platform::Random::Value(), untouched);
  const std::vector<float> first = positions();

  system->Clear();
  // Seeding the shared source must restart the particles' own stream as well, or the second burst
  // would continue where the first left off.
  platform::Random::Seed(3);
  system->Emit(50);
  EXPECT_EQ(positions(), first) << "the same seed, the same burst";
}

TEST_F(ParticleTest, BurstsAndRateFillEachCycle) {
  struct Case {
    const char* what;
    float rate;
    std::vector<platform::ParticleBurst> bursts;
    bool loop;
    float run;
    int steps;
    int expected;
  };
  // The looping case runs 2.05 seconds, so a third cycle has just begun: 5 + 3, 5 + 3 and the
  // opening 5 make 21. The fraction case earns 0.1 particle per step, 60 steps making 6; rounding
  // each step down would give none. The single 3-second step must cover three cycles of 2.
  const Case cases[] = {
      {"bursts at their times, once", 0, {{0, 5}, {0.5f, 3}}, false, 0.4f, 4, 5},
      {"both bursts of the cycle", 0, {{0, 5}, {0.5f, 3}}, false, 2.f, 20, 8},
      {"a looping cycle bursts again", 0, {{0, 5}, {0.5f, 3}}, true, 2.05f, 41, 21},
      {"rate over one cycle, in uneven steps", 10, {}, false, 3.f, 7, 10},
      {"rate carries fractions between steps", 3, {}, true, 2.f, 60, 6},
      {"one long step still bursts every cycle", 0, {{0.2f, 2}}, true, 3.f, 1, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The same system serves every case, so particles left from the previous one are removed
    // before its settings change.
    system->Clear();
    system->main.duration = 1;
    system->main.rateOverTime = c.rate;
    system->main.bursts = c.bursts;
    system->main.loop = c.loop;
    system->Play();
    Run(c.run, c.steps);
    EXPECT_EQ(system->particleCount(), c.expected);
    // A looping system emits indefinitely. A single cycle ends after the duration of 1 second, so
    // of the non-looping cases only the 0.4-second run is still emitting.
    EXPECT_EQ(system->isEmitting(), c.loop || c.run < 1);
  }
}

TEST_F(ParticleTest, ParticlesFlyFallSlowDownAndDie) {
  auto& s = system->main;
  s.direction = 0;  // to the right
  s.spread = 0;
  // Equal ends pin a random range to one value; with no spread either, the flight can be predicted
  // exactly.
  s.speed = {4, 4};
  s.gravity = {0, -10};
  s.lifetime = {1, 1};
  system->Emit(1);
  // Semi-implicit steps: velocity first, then position.
  Vector2 p, v{4, 0};
  // Repeats the motion by hand for 0.5 seconds, half the lifetime. With the velocity updated first
  // the fall is 0.025 * (1 + ... + 10) = 1.375 units, where the exact parabola gives 1.25, so a
  // changed order or formula shows up at this tolerance.
  for (int i = 0; i < 10; ++i) {
    system->Simulate(0.05f);
    v = v + Vector2{0, -10} * 0.05f;
    p = p + v * 0.05f;
  }
  ASSERT_EQ(system->particleCount(), 1);
  EXPECT_NEAR(system->particles()[0].position.x, p.x, 1e-4f);
  EXPECT_NEAR(system->particles()[0].position.y, p.y, 1e-4f);
  EXPECT_TRUE(system->localBounds().Contains(p));
  // Brings the age to 1.1 seconds, just past the lifetime of 1.
  Run(0.6f, 6);
  EXPECT_EQ(system->particleCount(), 0) << "gone after its lifetime";
  // This particle came from Emit, without Play, so the system counts as playing only while
  // something is alive.
  EXPECT_FALSE(system->isPlaying());

  system->Clear();
  s.gravity = {};
  s.drag = 0.5f;  // half the speed lost per second
  system->Emit(1);
  system->Simulate(0.1f);
  // Drag is applied linearly: 0.5 * 0.1 removes 5 percent, leaving 3.8. An exponential decay would
  // leave about 3.805, outside the tolerance.
  EXPECT_NEAR(system->particles()[0].velocity.x, 4 * 0.95f, 1e-5f);
}

// One rocket climbs at 5 units a second for 0.4 seconds, so it dies 2 units up and must be
// replaced there by its 12 sparks.
TEST_F(ParticleTest, RocketsBurstIntoSparksOfTheirColourWhereTheyDie) {
  auto sparks = std::make_shared<platform::ParticleStyle>();
  sparks->lifetime = {0.5f, 0.5f};
  sparks->speed = {2, 2};
  auto& rocket = system->main;
  rocket.direction = 90;
  rocket.spread = 0;
  rocket.speed = {5, 5};
  rocket.lifetime = {0.4f, 0.4f};
  rocket.colors = {Color{1, 0, 0, 1}};
  rocket.onDeath = sparks;
  rocket.onDeathCount = 12;
  system->Emit(1);
  // Nine steps of 0.05: the lifetime runs out around the eighth, leaving the sparks hardly any
  // time to fly before they are checked.
  Run(0.45f, 9);
  // Exactly the death count; a rocket that outlived its own burst would make 13.
  ASSERT_EQ(system->particleCount(), 12);
  for (const platform::Particle& p : system->particles()) {
    // Particles hold an index to their style; 1 is the death style here, not the rocket's own.
    EXPECT_EQ(p.style, 1);
    EXPECT_EQ(p.color, (Color{1, 0, 0, 1})) << "sparks take the rocket's colour";
    // Born at the top of the climb (2 units up), then flown for one step at most.
    EXPECT_NEAR(std::hypot(p.position.x, p.position.y - 2.f), 0, 2 * 0.05f + 1e-3f);
  }
  // Longer than the sparks' 0.5 seconds. They have no death style of their own, so nothing follows
  // them.
  Run(0.6f, 12);
  EXPECT_EQ(system->particleCount(), 0);
}

TEST_F(ParticleTest, LimitsStoppingAndDisabling) {
  system->main.maxParticles = 50;
  system->Emit(80);
  // The 30 beyond the limit are dropped, not kept for later.
  EXPECT_EQ(system->particleCount(), 50);

  system->main.rateOverTime = 100;
  system->main.loop = true;
  system->Play();
  system->Stop();
  Run(1, 10);
  EXPECT_EQ(system->particleCount(), 50) << "stopped: nothing new, the living stay";
  // Stop ends emission only; with particles still alive the system goes on playing. Passing true,
  // as below, removes the living too.
  EXPECT_TRUE(system->isPlaying());
  system->Stop(true);
  EXPECT_EQ(system->particleCount(), 0);

  system->Play();
  // At 100 a second this step earns about ten particles, enough to see that Play works again after
  // a full stop.
  Run(0.1f, 1);
  EXPECT_GT(system->particleCount(), 0);
  // Switching the object off clears the particles and ends playback at once, without waiting for a
  // frame.
  system->gameObject()->SetActive(false);
  EXPECT_EQ(system->particleCount(), 0);
  EXPECT_FALSE(system->isPlaying());
}

class ParticleDrawTest : public testing_support::GraphicsTest {
 protected:
  // Installs a 200 x 200 device without a window and sets the screen to match. It returns void
  // because a fatal assertion can only be used in such a function.
  void Offscreen() {
    std::string error;
    ASSERT_TRUE(platform::sdl::InstallOffscreen(200, 200, &error)) << error;
    SetScreen(200, 200);
  }
  // Steps one frame before reading, so the pixel shows the scene as just changed; each call
  // therefore also advances the game.
  platform::Color32 Pixel(int x, int y) {
    StepFrames(1);
    platform::PixelImage img;
    EXPECT_TRUE(platform::Graphics::device()->ReadPixels(img));
    return img.Get(x, y);
  }
  // One flat square of `size` at the origin that never moves.
  static void Still(ParticleSystem* s, float size, Color c) {
    // Every range is a single value and the lifetime of 100 seconds outlasts the few frames drawn,
    // so the square keeps its place, size and colour.
    s->main.speed = {0, 0};
    s->main.size = {size, size};
    s->main.colors = {c};
    s->main.lifetime = {100, 100};
    s->Emit(1);
  }
};

TEST_F(ParticleDrawTest, WorldAndInterfaceParticlesReachTheScreen) {
  Offscreen();
  auto* camObj = platform::CreateGameObject("Camera");
  camObj->transform().SetPosition({0, 0, -10});
  auto* cam = camObj->AddComponent<platform::Camera>();
  // Ten units fill the 200-pixel height, 20 pixels a unit, so the 4-unit red square covers pixels
  // 60 to 140 and contains the centre.
  cam->orthographicSize = 5;
  cam->backgroundColor = {0, 0, 0, 1};

  auto* world = platform::CreateGameObject("World effect");
  auto* worldSystem = world->AddComponent<ParticleSystem>();
  auto* worldDrawer = world->AddComponent<platform::ParticleSystemRenderer>();
  EXPECT_EQ(worldDrawer->bounds(), platform::Rect{}) << "nothing alive, nothing to draw";
  Still(worldSystem, 4, {1, 0, 0, 1});
  worldSystem->Simulate(0);
  platform::Color32 centre = Pixel(100, 100);
  EXPECT_GT(centre.r, 240);
  EXPECT_LT(centre.g, 15);

  // The interface drawer sits in front of the world: a green square in the top-left corner
  // (canvas units from the 1080-wide reference: 270 units are 50 pixels here).
  GameObject* canvas = platform::ui::ScreenCanvas("Canvas");
  GameObject* fx =
      platform::ui::Place(platform::ui::Object("Confetti", canvas), {0, 1}, {270, -270}, {10, 10});
  // The drawer is added before its particle system, so it has to cope with the system appearing
  // later on the same object.
  fx->AddComponent<platform::UIParticle>();
  // 200 canvas units are about 37 pixels, so the green square spans roughly 31 to 69. Pixel 50
  // lies outside the red square and pixel 100 outside the green one, so each sample sees one
  // drawer.
  Still(fx->AddComponent<ParticleSystem>(), 200, {0, 1, 0, 1});
  platform::Color32 corner = Pixel(50, 50);
  EXPECT_GT(corner.g, 240);
  EXPECT_LT(corner.r, 15);
  EXPECT_GT(Pixel(100, 100).r, 240) << "the world particle is still there";
}

}  // namespace
