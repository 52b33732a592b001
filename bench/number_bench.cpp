// Number's per-sale operations on 1-, 4- and 12-group values (gold early, mid and late game).
// The in-place forms report reallocs/iter, how often their list moved: once the list has room
// they must not allocate.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "values/number.h"

namespace {

// A value of `groups` groups with varied digits and a top group that stays below the 99 of
// DisplayNumber's decimal rule, so the short form takes its longest path.
Number ValueOfGroups(int groups, int seed) {
  std::vector<int> digits(static_cast<std::size_t>(groups));
  for (int i = 0; i < groups; ++i) digits[static_cast<std::size_t>(i)] = (i * 389 + seed) % 1000;
  digits.back() = 12 + seed % 50;
  Number number;
  number.SetupData(std::span<const int>(digits));
  return number;
}

// Counts the rounds in which a list changed its storage.
class ReallocationCounter {
 public:
  ReallocationCounter(benchmark::State& state, const std::vector<float>& list)
      : state_(state), list_(list), data_(list.data()) {}
  ~ReallocationCounter() {
    state_.counters["reallocs/iter"] =
        benchmark::Counter(static_cast<double>(moves_), benchmark::Counter::kAvgIterations);
  }
  void Check() {
    if (list_.data() != data_) {
      ++moves_;
      data_ = list_.data();
    }
  }

 private:
  benchmark::State& state_;
  const std::vector<float>& list_;
  const float* data_;
  long long moves_ = 0;
};

// Revenue added to gold. The total is reset from a copy each round, into the capacity it
// already has, so every round adds to an n-group value.
void BM_AddNumberSelf(benchmark::State& state) {
  const Number start = ValueOfGroups(static_cast<int>(state.range(0)), 123);
  const Number revenue = ValueOfGroups(static_cast<int>(state.range(0)), 457);
  Number gold = start;
  gold.AddNumberSelf(revenue);  // grow the capacity once, outside the timing
  ReallocationCounter counter(state, gold.listData);
  for (auto _ : state) {
    gold.SetupData(start);
    gold.AddNumberSelf(revenue);
    benchmark::DoNotOptimize(gold.listData.data());
    counter.Check();
  }
}

// The returning form, which copies the list: what a caller pays for AddNumber over
// AddNumberSelf.
void BM_AddNumber(benchmark::State& state) {
  const Number gold = ValueOfGroups(static_cast<int>(state.range(0)), 123);
  const Number revenue = ValueOfGroups(static_cast<int>(state.range(0)), 457);
  for (auto _ : state) {
    Number total = gold.AddNumber(revenue);
    benchmark::DoNotOptimize(total.listData.data());
  }
}

// A booster rate applied to a revenue: fractions flow down and groups carry.
void BM_MultiplySelf(benchmark::State& state) {
  const Number start = ValueOfGroups(static_cast<int>(state.range(0)), 123);
  Number revenue = start;
  revenue.MultiplySelf(1.37f);
  ReallocationCounter counter(state, revenue.listData);
  for (auto _ : state) {
    revenue.SetupData(start);
    revenue.MultiplySelf(1.37f);
    benchmark::DoNotOptimize(revenue.listData.data());
    counter.Check();
  }
}

// Can the player afford it: equal down to group 0, so every group is read.
void BM_Compare(benchmark::State& state) {
  const Number gold = ValueOfGroups(static_cast<int>(state.range(0)), 123);
  Number price = gold;
  price.listData[0] += 1.0f;
  for (auto _ : state) {
    benchmark::DoNotOptimize(gold.Compare(price));
  }
}

// The HUD's gold text.
void BM_DisplayNumber(benchmark::State& state) {
  const Number gold = ValueOfGroups(static_cast<int>(state.range(0)), 123);
  for (auto _ : state) {
    std::string text = gold.DisplayNumber();
    benchmark::DoNotOptimize(text.data());
  }
}

BENCHMARK(BM_AddNumberSelf)->Arg(1)->Arg(4)->Arg(12);
BENCHMARK(BM_AddNumber)->Arg(1)->Arg(4)->Arg(12);
BENCHMARK(BM_MultiplySelf)->Arg(1)->Arg(4)->Arg(12);
BENCHMARK(BM_Compare)->Arg(1)->Arg(4)->Arg(12);
BENCHMARK(BM_DisplayNumber)->Arg(1)->Arg(4)->Arg(12);

}  // namespace
