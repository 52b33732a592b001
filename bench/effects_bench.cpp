// The effects' hot paths: a busy particle system (confetti over the whole screen, a firework
// show) stepped and drawn once a frame, and a large reward fly-in with every icon in the air.

#include <benchmark/benchmark.h>

#include <memory>

#include "core/channel_assets.h"
#include "core/game_manager.h"
#include "platform/canvas.h"
#include "platform/draw_context.h"
#include "platform/engine.h"
#include "platform/graphics.h"
#include "platform/image.h"
#include "platform/particle_system.h"
#include "platform/random.h"
#include "platform/render_device.h"
#include "platform/templates.h"
#include "platform/text.h"
#include "platform/time.h"
#include "scenes/reset_game_state.h"
#include "ui/magnet_coin_control.h"
#include "ui/particle_effects.h"

namespace {

platform::ParticleSystem* FullSystem(int count) {
  platform::Random::Seed(1);
  auto* system = platform::CreateGameObject("Confetti")->AddComponent<platform::ParticleSystem>();
  system->main = ParticleEffects::Confetti(1080, 1, 100);
  system->main.lifetime = {1e6f, 1e6f};  // a steady crowd: nobody dies during the run
  system->main.maxParticles = count;
  system->Emit(count);
  return system;
}

void BM_ParticleUpdate(benchmark::State& state) {
  platform::Engine::Reset();
  const int count = static_cast<int>(state.range(0));
  platform::ParticleSystem* system = FullSystem(count);
  for (auto _ : state) {
    system->Simulate(1.f / 60.f);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * system->particleCount());
  platform::Engine::Reset();
}
BENCHMARK(BM_ParticleUpdate)->Arg(2000);

// Quads into the batcher on the null device: what drawing costs before any pixel.
void BM_ParticleDraw(benchmark::State& state) {
  platform::Engine::Reset();
  platform::Graphics::Install(std::make_unique<platform::NullRenderDevice>(1080, 1920), nullptr);
  const int count = static_cast<int>(state.range(0));
  platform::ParticleSystem* system = FullSystem(count);
  system->Simulate(0.1f);
  for (auto _ : state) {
    platform::Batcher batcher(*platform::Graphics::device());
    platform::DrawContext ctx(batcher, {});
    system->Draw(ctx);
    batcher.Flush();
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * count);
  platform::Graphics::Reset();
  platform::Engine::Reset();
}
BENCHMARK(BM_ParticleDraw)->Arg(2000);

// One whole engine frame with `count` icons flying towards a counter they never reach.
void BM_CoinFlyFrame(benchmark::State& state) {
  ResetGameState();
  const int count = static_cast<int>(state.range(0));
  platform::Templates::Register("Bench coin", [](platform::GameObject* parent) {
    platform::GameObject* icon = platform::CreateGameObject("Coin", parent);
    icon->AddComponent<platform::Image>();
    platform::CreateGameObject("Text", icon)->AddComponent<platform::Text>();
    return icon;
  });
  platform::GameObject* root = platform::CreateGameObject("Canvas");
  root->AddComponent<platform::Canvas>()->renderMode = platform::RenderMode::WorldSpace;
  platform::GameObject* target = platform::CreateGameObject("Counter", root);
  target->transform().SetPosition({1e7f, 0, 0});
  auto* control = platform::CreateGameObject("Fly", root)->AddComponent<MagnetCoinControl>();
  control->prefabs = "Bench coin";
  control->magnetTrans = target;
  control->totalEmission = count;
  control->emissionsPerSecond = 1e6f;
  control->explodeSession = {0.05f, 1, {}};
  control->magnetSession = {1, 1, platform::AnimationCurve::Linear(0, 0.2f, 1, 1)};
  platform::Engine& engine = platform::Engine::Instance();
  engine.Step(1.f / 60.f);
  control->Play(nullptr, nullptr, nullptr);
  for (int i = 0; i < count + 10; ++i) engine.Step(1.f / 60.f);  // every icon out and attracted
  for (auto _ : state) {
    engine.Step(1.f / 60.f);
    benchmark::ClobberMemory();
  }
  state.counters["flying"] = static_cast<double>(control->flying().size());
  ResetGameState();
}
BENCHMARK(BM_CoinFlyFrame)->Arg(50);

}  // namespace
