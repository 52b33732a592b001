// One headless engine frame: start/update/late-update passes, routine resumption and the
// end-of-frame work, with the component count the busiest maps reach.

#include <benchmark/benchmark.h>

#include <vector>

#include "platform/component.h"
#include "platform/engine.h"
#include "platform/routine.h"

namespace {

struct Walker : platform::Component {
  float speed = 0.5f;
  void Update() override {
    auto p = transform()->localPosition();
    p.x += speed * (1.f / 60.f);
    if (p.x > 10.f) p.x = 0;
    transform()->SetLocalPosition(p);
  }
};

platform::Routine Blink(platform::Component* c) {
  for (;;) {
    c->gameObject()->SetLayer(c->gameObject()->layer() ^ 1);
    co_await platform::WaitForSeconds{0.25f};
  }
}

void BM_EngineFrame(benchmark::State& state) {
  platform::Engine::Reset();
  const int components = static_cast<int>(state.range(0));
  platform::GameObject* root = platform::CreateGameObject("root");
  for (int i = 0; i < components; ++i) {
    // A few levels of hierarchy, as map objects have.
    platform::GameObject* o = platform::CreateGameObject("w", i % 4 ? root : nullptr);
    auto* w = o->AddComponent<Walker>();
    if (i % 10 == 0) w->StartRoutine(Blink(w));
  }
  platform::Engine& engine = platform::Engine::Instance();
  engine.Step(1.f / 60.f);  // Start pass
  for (auto _ : state) engine.Step(1.f / 60.f);
  state.SetItemsProcessed(state.iterations() * components);
  platform::Engine::Reset();
}
BENCHMARK(BM_EngineFrame)->Arg(1000)->Unit(benchmark::kMicrosecond);

struct Rare : platform::Component {};

// The lookups the built-in player and the interface make every frame: a rare type among many
// components, and a sibling component on each object.
void BM_FindRareObjects(benchmark::State& state) {
  platform::Engine::Reset();
  const int components = static_cast<int>(state.range(0));
  for (int i = 0; i < components; ++i) {
    platform::GameObject* o = platform::CreateGameObject("w");
    o->AddComponent<Walker>();
    if (i % 100 == 0) o->AddComponent<Rare>();
  }
  platform::Scene& scene = platform::Engine::Instance().activeScene();
  for (auto _ : state) benchmark::DoNotOptimize(scene.FindObjectsOfType<Rare>());
  platform::Engine::Reset();
}
BENCHMARK(BM_FindRareObjects)->Arg(2000)->Unit(benchmark::kMicrosecond);

void BM_GetSiblingComponent(benchmark::State& state) {
  platform::Engine::Reset();
  std::vector<platform::GameObject*> objects;
  for (int i = 0; i < 1000; ++i) {
    objects.push_back(platform::CreateGameObject("w"));
    objects.back()->AddComponent<Walker>();
  }
  for (auto _ : state) {
    for (platform::GameObject* o : objects) benchmark::DoNotOptimize(o->GetComponent<Rare>());
  }
  state.SetItemsProcessed(state.iterations() * 1000);
  platform::Engine::Reset();
}
BENCHMARK(BM_GetSiblingComponent)->Unit(benchmark::kMicrosecond);

}  // namespace
