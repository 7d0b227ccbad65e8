// Engine costs, each against a plain baseline measured in the same run:
//  - one frame of 10,000 active behaviours vs. 10,000 virtual calls in a vector;
//  - a tag scan over 1,000 tagged objects among 20,000 vs. a full linear scan;
//  - resuming 10,000 waiting tasks vs. calling 10,000 stored callbacks.
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <vector>

#include "platform/Engine.h"

namespace {

using namespace bc::platform;

class Spinner : public Behaviour {
  BC_COMPONENT(Spinner)
 public:
  float angle = 0;

 protected:
  // Does the same arithmetic as PlainSpinner::update, so the gap between the two benchmarks is the
  // engine's own cost per behaviour: finding it, dispatching to it and reading the delta time.
  void update() override { angle += time().deltaTime * 90.0f; }
};

struct PlainSpinner {
  virtual ~PlainSpinner() = default;
  virtual void update(float dt) { angle += dt * 90.0f; }
  float angle = 0;
};

void BM_Frame_10kBehaviours(benchmark::State& state) {
  Engine e;
  for (int i = 0; i < 10000; ++i) e.createObject("s")->addComponent<Spinner>();
  // One untimed step first, so that work done once for new objects stays out of the measured loop.
  e.step(1.0f / 60);
  for (auto _ : state) e.step(1.0f / 60);
  // kIsRate divides the count by the elapsed time and kInvert flips the result, giving seconds per
  // behaviour: 100 iterations in 0.05 s are 1,000,000 updates, so 5e-8, or 50 ns.
  state.counters["ns_per_behaviour"] =
      benchmark::Counter(10000.0 * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Frame_10kBehaviours);

void BM_Baseline_10kVirtualCalls(benchmark::State& state) {
  std::vector<std::unique_ptr<PlainSpinner>> v;
  for (int i = 0; i < 10000; ++i) v.push_back(std::make_unique<PlainSpinner>());
  for (auto _ : state) {
    for (auto& s : v) s->update(1.0f / 60);
    // Makes the compiler treat the angles as read after each pass; otherwise it could merge or
    // drop the writes.
    benchmark::ClobberMemory();
  }
  state.counters["ns_per_behaviour"] =
      benchmark::Counter(10000.0 * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Baseline_10kVirtualCalls);

void fillTagged(Engine& e) {
  for (int i = 0; i < 20000; ++i) {
    GameObject* o = e.createObject("o");
    // Tags i = 0, 20, ... 19980, which is 1,000 objects spread evenly through the creation order.
    if (i % 20 == 0) o->setTag("Musteri");
  }
}

void BM_TagScan_1kOf20k(benchmark::State& state) {
  Engine e;
  fillTagged(e);
  for (auto _ : state) {
    int n = 0;
    e.forEachWithTag("Musteri", [&](GameObject* o) { n += o->activeInHierarchy(); });
    benchmark::DoNotOptimize(n);
  }
}
BENCHMARK(BM_TagScan_1kOf20k);

void BM_Baseline_LinearScan20k(benchmark::State& state) {
  Engine e;
  fillTagged(e);
  for (auto _ : state) {
    int n = 0;
    // The tag is compared only for active objects, because && stops at the first false test.
    for (auto& o : e.objects()) n += o->activeInHierarchy() && o->tag() == "Musteri";
    benchmark::DoNotOptimize(n);
  }
}
BENCHMARK(BM_Baseline_LinearScan20k);

class Waiter : public Behaviour {
  BC_COMPONENT(Waiter)
 public:
  long resumed = 0;
  // Never finishes: each resume adds one and suspends again at co_await, so a waiter is always
  // ready for the next step.
  Task Loop() {
    for (;;) {
      co_await nextFrame();
      ++resumed;
    }
  }
};

void BM_TaskResume_10k(benchmark::State& state) {
  Engine e;
  for (int i = 0; i < 10000; ++i) {
    auto* w = e.createObject("w")->addComponent<Waiter>();
    w->startTask(w->Loop());
  }
  e.step(1.0f / 60);
  for (auto _ : state) e.step(1.0f / 60);
  state.counters["ns_per_task"] = benchmark::Counter(10000.0 * static_cast<double>(state.iterations()),
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TaskResume_10k);

void BM_Baseline_10kCallbacks(benchmark::State& state) {
  std::vector<long> counts(10000);
  std::vector<std::function<void()>> cbs;
  // Each callback bumps its own slot, as each Waiter has its own counter. The slots are captured
  // by reference, so counts must keep its size and outlive the callbacks.
  for (int i = 0; i < 10000; ++i) cbs.push_back([&counts, i] { ++counts[static_cast<std::size_t>(i)]; });
  for (auto _ : state) {
    for (auto& f : cbs) f();
    benchmark::ClobberMemory();
  }
  state.counters["ns_per_task"] = benchmark::Counter(10000.0 * static_cast<double>(state.iterations()),
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Baseline_10kCallbacks);

}  // namespace

BENCHMARK_MAIN();
