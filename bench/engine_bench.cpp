// One headless engine frame: start/update/late-update passes, routine resumption and the
// end-of-frame work, with the component count the busiest maps reach.

#include <benchmark/benchmark.h>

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

}  // namespace
