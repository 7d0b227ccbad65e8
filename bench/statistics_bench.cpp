// Cost of the statistics recorder's once-a-minute save with the history at
// its bound (two days of minutes and four weeks of hours), against the
// floor of saving one small value in the same store. Both run alternately in
// the same loop, so "x_small_save" (median history save / median small
// save) compares them under the same disk conditions.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "bench/BenchDir.h"
#include "core/SaveKeys.h"
#include "platform/SaveStore.h"
#include "progression/StatisticsHistory.h"

namespace {

using Clock = std::chrono::steady_clock;

double median(std::vector<double>& v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

bc::StatisticsHistory atBound() {
  bc::StatisticsHistory h;
  for (std::int64_t m = 0; m < 2880 + 700 * 60; ++m)
    h.addMinute({1.234567e9 + static_cast<double>(m) * 1013.0, static_cast<std::int32_t>(30 + m % 11),
                 5.5e7 + static_cast<double>(m) * 357.5});
  return h;
}

void BM_MinuteSaveAtBound(benchmark::State& state) {
  bc::bench::BenchDir dir("bc_stats_bench");
  bc::platform::SaveStoreOptions o;
  o.dataDir = dir.path();
  bc::platform::SaveStore save(std::move(o));
  bc::StatisticsHistory h = atBound();
  std::vector<double> history, small;
  std::int32_t n = 0;
  std::size_t bytes = 0;
  for (auto _ : state) {
    auto t0 = Clock::now();
    save.saveInt(bc::keys::crystals, ++n);
    auto t1 = Clock::now();
    h.addMinute({1e9, 31, 6e7});
    const std::string text = h.toText();
    save.saveText(bc::keys::statisticsHistory, text);
    auto t2 = Clock::now();
    bytes = text.size();
    small.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
    history.push_back(std::chrono::duration<double, std::micro>(t2 - t1).count());
  }
  const double hm = median(history), sm = median(small);
  state.counters["history_us"] = hm;
  state.counters["small_save_us"] = sm;
  state.counters["x_small_save"] = sm > 0 ? hm / sm : 0;
  state.counters["history_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_MinuteSaveAtBound)->Iterations(200)->Unit(benchmark::kMicrosecond);

// Reading the history back when the farm starts.
void BM_LoadAtBound(benchmark::State& state) {
  const std::string text = atBound().toText();
  for (auto _ : state) benchmark::DoNotOptimize(bc::StatisticsHistory::fromText(text));
}
BENCHMARK(BM_LoadAtBound)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
