// Raising a registry channel: GOLD_CHANGE fires on every sale and every HUD refresh hangs on it.

#include <vector>

#include <benchmark/benchmark.h>

#include "core/channel_assets.h"
#include "core/game_manager.h"

namespace {

struct Counter {
  long calls = 0;
  void OnGoldChange() { ++calls; }
};

void BM_RaiseGoldChange(benchmark::State& state) {
  GameManager::ResetInstance();
  ChannelAssets::Reset();
  GameManager& registry = GameManager::Instance();
  // The registry is handed the address of each counter, so the vector gets its full size up front;
  // growing it after registration would move the counters.
  std::vector<Counter> counters(static_cast<size_t>(state.range(0)));
  for (Counter& c : counters) {
    registry.RegisterEvent(EventNameType::GOLD_CHANGE, &c, &Counter::OnGoldChange);
  }
  for (auto _ : state) {
    registry.GetEvent<VoidEventChannel>(EventNameType::GOLD_CHANGE)->RaiseEvent();
  }
  benchmark::DoNotOptimize(counters.front().calls);
  // Items are listener calls rather than raises: with 64 counters one iteration adds 64, so rates
  // compare per listener across the sizes.
  state.SetItemsProcessed(state.iterations() * state.range(0));
  GameManager::ResetInstance();
  ChannelAssets::Reset();
}
BENCHMARK(BM_RaiseGoldChange)->Arg(1)->Arg(8)->Arg(64);

}  // namespace
