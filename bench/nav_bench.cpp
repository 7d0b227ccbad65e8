// Navigation cost on a farm-sized layout: the mesh build, one NavWorld::step
// with walkers wandering to random destinations, and the same crowd driven
// straight through dtCrowd::update as the baseline, measured in the same run.

#include <benchmark/benchmark.h>

#include <DetourCrowd.h>
#include <DetourNavMeshQuery.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/nav/NavMeshBuilder.h"
#include "platform/nav/NavWorld.h"

namespace {

using bc::platform::NavAgentType;
using bc::platform::NavAreaKind;
using bc::platform::NavBuildSettings;
using bc::platform::NavLayout;
using bc::platform::NavVec3;
using bc::platform::NavWorld;

constexpr float kDt = 1.0f / 60.0f;
constexpr int kWarmUpFrames = 20 * 60;  // long enough for the baseline's own path queue to catch up
constexpr int kMeasuredFrames = 600;
constexpr float kArrival = 0.5f;

// 200 m x 300 m: a road along the south edge with a car park, footpaths over
// the rest, eight station zones, and 40 pens and buildings in a loose grid.
NavLayout farmLayout() {
  NavLayout layout;
  layout.addRect(NavAreaKind::Road, 0, 0, 200, 12);
  layout.addRect(NavAreaKind::Footpath, 0, 12, 200, 300);
  layout.addRect(NavAreaKind::Parking, 150, 12, 200, 40);
  for (int i = 0; i < 8; ++i) {
    const float x = 10.0f + 23.0f * static_cast<float>(i);
    layout.addRect(NavAreaKind::Zone, x, 45, x + 15, 60);
  }
  std::mt19937 rng(11);
  std::uniform_real_distribution<float> size(6.0f, 14.0f);
  std::uniform_real_distribution<float> jitter(-3.0f, 3.0f);
  for (int row = 0; row < 5; ++row) {
    for (int col = 0; col < 8; ++col) {
      const float cx = 15.0f + 24.0f * static_cast<float>(col) + jitter(rng);
      const float cz = 85.0f + 48.0f * static_cast<float>(row) + jitter(rng);
      const float w = size(rng) / 2, d = size(rng) / 2;
      layout.addObstacleRect(cx - w, cz - d, cx + w, cz + d);
    }
  }
  return layout;
}

struct Walkers {
  std::mt19937 rng{5};
  std::uniform_real_distribution<float> x{2.0f, 198.0f};
  std::uniform_real_distribution<float> z{15.0f, 298.0f};
  NavVec3 anywhere() { return {x(rng), 0, z(rng)}; }
};

float moving(const std::vector<NavVec3>& velocities) {
  int n = 0;
  for (const NavVec3& v : velocities) n += std::hypot(v.x, v.z) > 0.1f ? 1 : 0;
  return velocities.empty() ? 0.0f : static_cast<float>(n) / static_cast<float>(velocities.size());
}

// Argument 0: the default build; 1: the same with watershed regions, for
// comparison.
void BM_MeshBuild(benchmark::State& state) {
  const NavLayout layout = farmLayout();
  NavBuildSettings settings;
  if (state.range(0) == 1) settings.partition = bc::platform::NavPartition::Watershed;
  int polygons = 0;
  for (auto _ : state) {
    bc::platform::NavMesh mesh = bc::platform::NavMeshBuilder::build(layout, settings);
    polygons = mesh.report().polygons;
    benchmark::DoNotOptimize(mesh.get());
  }
  state.counters["polygons"] = polygons;
}
BENCHMARK(BM_MeshBuild)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_NavWorldStep(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  NavWorld world(farmLayout());
  Walkers walkers;
  std::vector<NavWorld::AgentId> ids;
  for (int i = 0; i < count; ++i) {
    const NavVec3 at = *world.nearestPoint(NavAgentType::Person, walkers.anywhere());
    ids.push_back(world.addAgent(NavAgentType::Person, at));
    world.setArrivalDistance(ids.back(), kArrival);
    world.setDestination(ids.back(), walkers.anywhere());
  }
  const auto frame = [&] {
    world.step(kDt);
    for (NavWorld::AgentId id : ids) {
      if (world.arrived(id) || world.unreachable(id)) world.setDestination(id, walkers.anywhere());
    }
  };
  for (int i = 0; i < kWarmUpFrames; ++i) frame();
  for (auto _ : state) frame();
  std::vector<NavVec3> velocities;
  for (NavWorld::AgentId id : ids) velocities.push_back(world.velocity(id));
  state.counters["moving"] = moving(velocities);
}
BENCHMARK(BM_NavWorldStep)->Arg(100)->Arg(300)->Arg(1000)->Unit(benchmark::kMicrosecond)->Iterations(kMeasuredFrames);

// The baseline: the same mesh, filters, avoidance and agents, with targets
// handed straight to the crowd, which plans and follows on its own.
void BM_RawCrowdUpdate(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  const NavWorld world(farmLayout());  // only for its mesh and its nearest-point query
  const NavBuildSettings& settings = world.settings();
  std::unique_ptr<dtCrowd, void (*)(dtCrowd*)> crowd(dtAllocCrowd(), dtFreeCrowd);
  crowd->init(settings.maxAgents, std::max(settings.person.radius, settings.car.radius), world.navMesh());
  NavWorld::configureCrowd(*crowd, settings);
  std::unique_ptr<dtNavMeshQuery, void (*)(dtNavMeshQuery*)> query(dtAllocNavMeshQuery(), dtFreeNavMeshQuery);
  query->init(world.navMesh(), 2048);
  const int type = bc::platform::navAgentTypeIndex(NavAgentType::Person);
  const dtCrowdAgentParams params = settings.person.crowdParams(type, settings.person.maxSpeed);
  const float extents[3] = {settings.destinationExtents.x, settings.destinationExtents.y,
                            settings.destinationExtents.z};
  Walkers walkers;
  std::vector<int> agents;
  std::vector<NavVec3> targets;
  const auto retarget = [&](std::size_t i) {
    const NavVec3 goal = walkers.anywhere();
    const float at[3] = {goal.x, goal.y, goal.z};
    dtPolyRef ref = 0;
    float nearest[3];
    query->findNearestPoly(at, extents, crowd->getFilter(type), &ref, nearest);
    crowd->requestMoveTarget(agents[i], ref, nearest);
    targets[i] = {nearest[0], nearest[1], nearest[2]};
  };
  for (int i = 0; i < count; ++i) {
    const NavVec3 at = *world.nearestPoint(NavAgentType::Person, walkers.anywhere());
    const float pos[3] = {at.x, at.y, at.z};
    agents.push_back(crowd->addAgent(pos, &params));
    targets.emplace_back();
    retarget(agents.size() - 1);
  }
  const auto frame = [&] {
    crowd->update(kDt, nullptr);
    for (std::size_t i = 0; i < agents.size(); ++i) {
      const dtCrowdAgent* a = crowd->getAgent(agents[i]);
      const float dx = a->npos[0] - targets[i].x, dz = a->npos[2] - targets[i].z;
      if (dx * dx + dz * dz <= kArrival * kArrival || a->targetState == DT_CROWDAGENT_TARGET_FAILED) retarget(i);
    }
  };
  for (int i = 0; i < kWarmUpFrames; ++i) frame();
  for (auto _ : state) frame();
  std::vector<NavVec3> velocities;
  for (int idx : agents) {
    const float* v = crowd->getAgent(idx)->vel;
    velocities.push_back({v[0], v[1], v[2]});
  }
  state.counters["moving"] = moving(velocities);
}
BENCHMARK(BM_RawCrowdUpdate)->Arg(100)->Arg(300)->Arg(1000)->Unit(benchmark::kMicrosecond)->Iterations(kMeasuredFrames);

// The frame right after 300 walkers all get new destinations at once, against
// an ordinary frame of the same crowd: the burst is spread over later frames.
void BM_StepAfterBurst(benchmark::State& state) {
  NavWorld world(farmLayout());
  Walkers walkers;
  std::vector<NavWorld::AgentId> ids;
  for (int i = 0; i < 300; ++i) {
    ids.push_back(world.addAgent(NavAgentType::Person, *world.nearestPoint(NavAgentType::Person, walkers.anywhere())));
    world.setDestination(ids.back(), walkers.anywhere());
  }
  for (int i = 0; i < kWarmUpFrames; ++i) world.step(kDt);
  const bool burst = state.range(0) != 0;
  for (auto _ : state) {
    state.PauseTiming();
    if (burst) {
      for (NavWorld::AgentId id : ids) world.setDestination(id, walkers.anywhere());
    }
    state.ResumeTiming();
    world.step(kDt);
    state.PauseTiming();
    for (int i = 0; i < 20; ++i) world.step(kDt);  // let the queue drain before the next burst
    state.ResumeTiming();
  }
}
BENCHMARK(BM_StepAfterBurst)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->Iterations(60);

// Prints the console table and, at the end, our step against the baseline.
// With repetitions the medians are compared.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& reports) override {
    ConsoleReporter::ReportRuns(reports);
    for (const Run& run : reports) {
      const std::string key = run.run_name.function_name + "/" + run.run_name.args;
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
        medians_[key] = run.GetAdjustedRealTime();
      } else if (run.run_type == Run::RT_Iteration) {
        singles_[key] = run.GetAdjustedRealTime();
      }
    }
  }

  void summary() const {
    std::printf("\nNavWorld::step against raw dtCrowd::update (same run):\n");
    for (const char* n : {"100", "300", "1000"}) {
      const double ours = time(std::string("BM_NavWorldStep/") + n);
      const double base = time(std::string("BM_RawCrowdUpdate/") + n);
      if (ours <= 0 || base <= 0) continue;
      std::printf("  %5s walkers: %8.1f us vs %8.1f us  -> %+.1f %%\n", n, ours, base, 100.0 * (ours / base - 1.0));
    }
    const double calm = time("BM_StepAfterBurst/0"), burst = time("BM_StepAfterBurst/1");
    if (calm > 0 && burst > 0) {
      std::printf("  frame after a burst of 300 requests: %.1f us vs %.1f us for an ordinary frame\n", burst, calm);
    }
    const double build = time("BM_MeshBuild/0");
    if (build > 0) std::printf("  farm mesh build: %.1f ms\n", build);
  }

 private:
  double time(const std::string& key) const {
    if (const auto m = medians_.find(key); m != medians_.end()) return m->second;
    if (const auto s = singles_.find(key); s != singles_.end()) return s->second;
    return -1;
  }

  std::map<std::string, double> medians_;
  std::map<std::string, double> singles_;
};

}  // namespace

// Unless told otherwise: five repetitions in random order, so that ours and the
// baseline see the same machine load, and only the aggregates are printed.
int main(int argc, char** argv) {
  std::vector<char*> args(argv, argv + argc);
  std::string repetitions = "--benchmark_repetitions=5";
  std::string interleave = "--benchmark_enable_random_interleaving=true";
  std::string aggregates = "--benchmark_report_aggregates_only=true";
  args.insert(args.begin() + 1, {repetitions.data(), interleave.data(), aggregates.data()});
  int count = static_cast<int>(args.size());
  benchmark::Initialize(&count, args.data());
  if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.summary();
  benchmark::Shutdown();
  return 0;
}
