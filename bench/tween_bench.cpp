// One frame of the tween engine with many tweens running: the walking characters, belt slots
// and pulsing machines of a busy map all move through it.

#include <benchmark/benchmark.h>

#include <vector>

#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/time.h"
#include "platform/tween.h"
#include "platform/tween_manager.h"

namespace {

void BM_TweenFrame(benchmark::State& state) {
  platform::Engine::Reset();
  const int count = static_cast<int>(state.range(0));
  std::vector<platform::Transform*> objects;
  for (int i = 0; i < count; ++i) {
    objects.push_back(&platform::CreateGameObject("t" + std::to_string(i))->transform());
  }
  // A mix like a map's: endless back-and-forth pulses, moves and a few short sequences.
  for (int i = 0; i < count; ++i) {
    platform::Transform* t = objects[static_cast<size_t>(i)];
    switch (i % 4) {
      case 0:
        platform::Tween::Move(t, {5, 3, 0}, 1e6f);
        break;
      case 1:
        platform::Tween::Scale(t, 1.2f, 0.25f).SetLoops(-1, platform::LoopType::Yoyo);
        break;
      case 2:
        platform::Tween::LocalRotate(t, {0, 0, 30}, 0.2f).SetLoops(-1, platform::LoopType::Yoyo);
        break;
      case 3: {
        platform::Sequence s = platform::Sequence::Create();
        s.Append(platform::Tween::Scale(t, 1.1f, 0.5f))
            .Append(platform::Tween::Scale(t, 1.f, 0.5f))
            .SetLoops(-1);
        break;
      }
    }
  }
  platform::TweenManager& manager = platform::TweenManager::Instance();
  // Only the tween phase of a frame, with a frame's worth of time.
  platform::Time::BeginFrame(1.f / 60.f);
  manager.Update();  // every tween started
  for (auto _ : state) {
    platform::Time::BeginFrame(1.f / 60.f);
    manager.Update();
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * count);
  state.counters["active"] = static_cast<double>(manager.ActiveCount());
  platform::Engine::Reset();
}
BENCHMARK(BM_TweenFrame)->Arg(1000);

}  // namespace
