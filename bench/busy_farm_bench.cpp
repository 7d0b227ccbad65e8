// Simulated seconds per wall second of the busy farm (bench/busy-farm.script:
// every station and desk, 60 parking spaces, the best advertising, about 65
// visitors on foot) against a new farm measured in the same run. One farm, one
// core; the data folder follows BC_BENCH_DIR (a tmpfs leaves out the disk's
// syncs). Counters: sim_x (simulated / wall seconds), visitors and agents at
// the end, served (visitors who paid during the timed stretch).
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>

#include "BenchDir.h"
#include "app/lib/ScriptRunner.h"
#include "platform/NavAgent.h"
#include "visitors/Visitor.h"

namespace {

using namespace bc;

constexpr double kStretch = 10.0;  // simulated seconds per iteration

std::string busyScript() {
  std::ifstream in(BC_BENCH_SCRIPT_DIR "/busy-farm.script");
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

int activeOf(Game& g, const char* type) {
  int n = 0;
  for (auto* c : g.componentsOfType(type)) n += c->gameObject().activeInHierarchy();
  return n;
}

void simulate(benchmark::State& state, const std::string& script) {
  bench::BenchDir dir("bc-busy-bench");
  GameOptions o;
  o.dataDir = dir.path();
  o.seed = 99;
  o.skipTutorial = true;  // a farm in full swing, long past its first lessons
  o.ratingAnswered = true;
  std::ostringstream out;
  ScriptRunner runner(o, out);
  runner.run(ScriptRunner::parse(script, "setup"), "setup");
  Game& g = runner.game();
  const auto served0 = g.state().servedVisitorCount;
  for (auto _ : state) runner.runSeconds(kStretch);
  state.counters["sim_x"] =
      benchmark::Counter(kStretch * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["visitors"] = activeOf(g, Visitor::kTypeName);
  state.counters["agents"] = activeOf(g, platform::NavAgent::kTypeName);
  state.counters["served"] = static_cast<double>(g.state().servedVisitorCount - served0);
}

void BM_SimBusyFarm(benchmark::State& state) { simulate(state, busyScript()); }
void BM_SimNewFarm(benchmark::State& state) {
  simulate(state, "clock 2026-12-22T10:00:00Z\nrun 5\ncall @LanguageChooseStart Eng\nrun 2\nrun 180\n");
}

BENCHMARK(BM_SimNewFarm)->Iterations(30)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SimBusyFarm)->Iterations(30)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
