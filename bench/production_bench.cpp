// The product registry's per-frame order matching on a busy map: 10 lines of 4 machines (40)
// and 50 open orders. "AllBusy" is the frame where nothing can be dispatched, so every order
// looks for a machine; "OneMachineFreed" frees one machine per frame, as cooking ends, and
// tops the orders back up to 50, so each frame dispatches one unit. items_per_second is frames.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "data/product_machine_data.h"
#include "maps/product_stats.h"
#include "platform/engine.h"
#include "production/make_task_zone.h"
#include "production/product_machine.h"
#include "production/product_machine_level.h"
#include "production/product_manager.h"

namespace {

constexpr int kLines = 10;
constexpr int kMachinesPerLine = 4;
constexpr int kOrders = 50;

class CountingZone : public IMakeTaskZone {
 public:
  bool HasCustomAvailable() const override { return true; }
  void AddMakeTask(ProductMachine*, std::shared_ptr<ProductOrderInfor>, IMakeTaskZone*) override {
    ++tasks;
  }
  int tasks = 0;
};

struct BusyMap {
  CountingZone zone;
  std::vector<ProductStats> products = std::vector<ProductStats>(kLines);
  std::vector<ProductMachineData> records;
  ProductManager* registry = nullptr;

  BusyMap() {
    platform::Engine::Reset();
    records.reserve(kLines);
    registry = platform::CreateGameObject("ProductManager")->AddComponent<ProductManager>();
    for (int l = 0; l < kLines; ++l) {
      products[l].productType = static_cast<MachineProductType>(l);
      records.emplace_back(l);
      records.back().level = 0;
      auto* line = platform::CreateGameObject("Line")->AddComponent<ProductMachineLevel>();
      line->productStats = &products[l];
      line->productMachineData = &records.back();
      line->myZone = &zone;
      registry->AddMachineLevel(line);
      for (int m = 0; m < kMachinesPerLine; ++m) {
        auto* machine = platform::CreateGameObject("Machine")->AddComponent<ProductMachine>();
        machine->productMachineLevel = line;
        machine->type = l;
        machine->isUnlock = true;
        machine->isAvailable = false;
        line->AddMachine(machine);
        registry->AddMachine(machine);
      }
    }
    for (int o = 0; o < kOrders; ++o) AddOrder(o);
  }
  ~BusyMap() { platform::Engine::Reset(); }

  void AddOrder(int o) {
    registry->AddOrderProduct(registry->machineLevels[o % kLines], nullptr, nullptr, 2);
  }
};

void BM_MatchOrdersAllBusy(benchmark::State& state) {
  BusyMap map;
  for (auto _ : state) {
    map.registry->MatchOrders();
    benchmark::DoNotOptimize(map.registry->productOrderInfors.data());
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MatchOrdersAllBusy);

void BM_MatchOrdersOneMachineFreed(benchmark::State& state) {
  BusyMap map;
  size_t next = 0;
  int added = kOrders;
  for (auto _ : state) {
    // The machine freed last in the rotation, so the matching walks a changing share of orders.
    map.registry->machines[next]->isAvailable = true;
    next = (next + 7) % map.registry->machines.size();
    map.registry->MatchOrders();
    while (map.registry->productOrderInfors.size() < static_cast<size_t>(kOrders))
      map.AddOrder(added++);
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["tasks"] = map.zone.tasks;
}
BENCHMARK(BM_MatchOrdersOneMachineFreed);

}  // namespace
