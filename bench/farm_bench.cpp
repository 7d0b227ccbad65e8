// Cost of one 1/60 s frame of the first farm with all eight stations and five
// desks bought, navigation included, against the same farm without visitors
// measured in the same run. Counters: median and p99 frame time, and the cost
// per visitor ((busy median - empty median) / visitors). The busy-clinic case
// runs the same crowd with every clinic table and vet at work.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/lib/ScriptRunner.h"
#include "platform/NavAgent.h"
#include "stations/AnimalStation.h"
#include "visitors/Car.h"
#include "visitors/ShipManager.h"
#include "visitors/Visitor.h"

namespace {

using namespace bc;
using platform::GameObject;
using platform::Vec3;

struct Farm {
  std::filesystem::path dir;
  std::ostringstream out;
  std::unique_ptr<ScriptRunner> runner;
  GameObject* stand = nullptr;
  GameObject* pool = nullptr;

  // busyClinic: five vets, a queue of 30 and a 5 s treatment, so the clinic's
  // floor seats and treats all the time.
  explicit Farm(bool busyClinic = false) {
    char tmpl[] = "/tmp/bc-farm-bench-XXXXXX";
    dir = mkdtemp(tmpl);
    GameOptions o;
    o.skipTutorial = true;  // not about the first-play tutorial
    o.ratingAnswered = true;  // nor about the rating prompt
    o.dataDir = dir;
    o.seed = 99;
    runner = std::make_unique<ScriptRunner>(o, out);
    std::string script = "clock 2026-12-22T10:00:00Z\nrun 5\ncall @LanguageChooseStart Eng\nrun 2\n";
    for (int i = 0; i < 8; ++i) script += "call @SahilEklentiler#" + std::to_string(i) + " OpenStation\n";
    // Every desk and the whole car park, then a relaunch so the farm loads them.
    script += "save.set KasaSayisi int 5\nsave.set parkyerisayisi int 60\nsave.set parkupgkac int 12\n";
    if (busyClinic)
      script += "save.set Restoran_CalisanSayisi int 5\nsave.set Restoran_SiraSayisi int 30\n"
                "save.set Restoran_proccessTime float 5\n";
    script += "restart\nrun 6\n";
    runner->run(ScriptRunner::parse(script, "bench"), "bench");
    Game& g = runner->game();
    pool = g.find("insanPool");
    // Injected visitors go home to a stand: it takes them back into the pool
    // without a car having to drive off.
    stand = g.createObject("BenchStand");
    stand->setActive(false);
    stand->addComponent<Car>()->isBusStand = true;
    stand->setPosition(g.find("Start")->position());
    stand->setActive(true);
  }
  ~Farm() {
    runner.reset();
    std::filesystem::remove_all(dir);
  }
  Game& game() { return runner->game(); }

  int onFarm() {
    int n = 0;
    for (auto* c : game().componentsOfType(Visitor::kTypeName)) n += c->gameObject().activeInHierarchy();
    return n;
  }

  // Tops the farm up to `target` visitors, reusing pooled ones first.
  void topUp(int target) {
    Game& g = game();
    int have = onFarm();
    auto& rnd = g.random();
    while (have < target) {
      GameObject* o = nullptr;
      for (GameObject* c : pool->children())
        if (!c->activeSelf()) {
          o = c;
          break;
        }
      if (!o) o = g.resources().instantiate(g, "Spawn/Musteri/insanMod", nullptr);
      if (!o) return;
      auto* v = o->getComponent<Visitor>();
      v->arriveByCar(stand->getComponent<Car>(), pool);
      const Vec3 at{rnd.range(-30.0f, 30.0f), 0, rnd.range(-25.0f, 50.0f)};
      o->setPosition(at);
      o->setName("insan");
      o->setParent(nullptr, true);
      o->setActive(true);
      if (auto* a = o->getComponent<platform::NavAgent>()) a->warp(at);
      ++have;
    }
  }
};

void frames(benchmark::State& state, int visitors, bool busyClinic = false) {
  Farm farm(busyClinic);
  const std::int32_t treated0 = farm.game().state().clinicTreatmentsSold;
  Game& g = farm.game();
  // Warm up: let the crowd spread over the farm and queues form; the clinic's
  // patients first buy their animal at a zone, which takes a minute or so.
  const int warmUp = busyClinic ? 6000 : 600;
  for (int f = 0; f < warmUp; ++f) {
    if (f % 30 == 0) farm.topUp(visitors);
    g.step(ScriptRunner::kFrame);
  }
  std::vector<double> ms;
  for (auto _ : state) {
    state.PauseTiming();
    farm.topUp(visitors);
    state.ResumeTiming();
    const auto t0 = std::chrono::steady_clock::now();
    g.step(ScriptRunner::kFrame);
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
  }
  std::sort(ms.begin(), ms.end());
  state.counters["median_ms"] = ms[ms.size() / 2];
  state.counters["p99_ms"] = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
  state.counters["visitors"] = farm.onFarm();
  state.counters["treatments"] = g.state().clinicTreatmentsSold - treated0;
}

void BM_FarmFrame_Empty(benchmark::State& state) { frames(state, 0); }
void BM_FarmFrame_300Visitors(benchmark::State& state) { frames(state, 300); }
void BM_FarmFrame_1000Visitors(benchmark::State& state) { frames(state, 1000); }
void BM_FarmFrame_300VisitorsBusyClinic(benchmark::State& state) { frames(state, 300, true); }

// The crowds the farm brings itself: the first bus of the session (5 to 10
// visitors at its stop) and a ship of 24 clowns called as the farm starts,
// with the cars on top. Frames are timed from just before the ship's crowd
// steps off until everyone has walked into the farm; peak_ms is the median
// of the frames at nine tenths of the peak count or more.
void BM_FarmFrame_BusAndShipCrowd(benchmark::State& state) {
  Farm farm;
  Game& g = farm.game();
  auto* ship = g.findObjectOfType<ShipManager>();
  ship->maxVisitors = 24;
  g.operations().invoke(ship->gameObject(), "GemiyiCagir", {});
  for (int f = 0; f < 4 * 60; ++f) g.step(ScriptRunner::kFrame);
  std::vector<double> ms;
  std::vector<int> counts;
  int clowns = 0, byBus = 0;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    g.step(ScriptRunner::kFrame);
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    state.PauseTiming();
    counts.push_back(farm.onFarm());
    int c = 0, b = 0;
    for (auto* comp : g.componentsOfType(Visitor::kTypeName)) {
      auto* v = static_cast<Visitor*>(comp);
      c += v->cameByShip();
      b += v->cameByBusOrShip() && !v->cameByShip();
    }
    clowns = std::max(clowns, c);
    byBus = std::max(byBus, b);
    state.ResumeTiming();
  }
  const int peak = *std::max_element(counts.begin(), counts.end());
  std::vector<double> atPeak;
  for (std::size_t i = 0; i < ms.size(); ++i)
    if (counts[i] * 10 >= peak * 9) atPeak.push_back(ms[i]);
  std::sort(atPeak.begin(), atPeak.end());
  std::sort(ms.begin(), ms.end());
  state.counters["median_ms"] = ms[ms.size() / 2];
  state.counters["p99_ms"] = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
  state.counters["peak_ms"] = atPeak[atPeak.size() / 2];
  state.counters["visitors"] = peak;
  state.counters["ship_visitors"] = clowns;
  state.counters["bus_visitors"] = byBus;
}

BENCHMARK(BM_FarmFrame_Empty)->Iterations(1200)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FarmFrame_300Visitors)->Iterations(1200)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FarmFrame_1000Visitors)->Iterations(600)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FarmFrame_BusAndShipCrowd)->Iterations(1800)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FarmFrame_300VisitorsBusyClinic)->Iterations(1200)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
