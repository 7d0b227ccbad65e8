// Cost of one durable save against the floor the disk sets: one append and
// fdatasync of a small record in the same folder. Each save benchmark also
// reports the median and 99th-percentile latency of single calls, and runs
// that floor itself between its calls, so "x_floor" (median save / median
// floor) compares the two under the same disk conditions. A single value
// should stay under 2x; a purchase (money, effect and a list in one batch)
// is reported against the same floor.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/BenchDir.h"
#include "platform/SaveBatch.h"
#include "platform/SaveStore.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

using bc::bench::BenchDir;

class Latencies {
 public:
  void add(Clock::duration d) { us_.push_back(std::chrono::duration<double, std::micro>(d).count()); }
  double median() {
    if (us_.empty()) return 0;
    std::sort(us_.begin(), us_.end());
    return us_[us_.size() / 2];
  }
  void report(benchmark::State& state) {
    if (us_.empty()) return;
    std::sort(us_.begin(), us_.end());
    state.counters["p50_us"] = us_[us_.size() / 2];
    state.counters["p99_us"] = us_[us_.size() * 99 / 100];
  }

 private:
  std::vector<double> us_;
};

// The raw floor: append a 64-byte record to a file and fdatasync it.
class Floor {
 public:
  explicit Floor(const fs::path& dir)
      : fd_(::open((dir / "floor.log").c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644)) {}
  ~Floor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Floor(const Floor&) = delete;
  Floor& operator=(const Floor&) = delete;
  bool ok() const { return fd_ >= 0; }
  bool once() {
    const auto t0 = Clock::now();
    const bool done = ::write(fd_, record_.data(), record_.size()) == static_cast<ssize_t>(record_.size()) &&
                      ::fdatasync(fd_) == 0;
    lat_.add(Clock::now() - t0);
    return done;
  }
  Latencies& latencies() { return lat_; }

 private:
  int fd_;
  std::string record_ = std::string(64, 'r');
  Latencies lat_;
};

// Times `save` once per iteration (the reported time), with one floor
// measurement after each, and reports both medians and their ratio.
template <class F>
void againstFloor(benchmark::State& state, const fs::path& dir, F&& save) {
  Floor floor(dir);
  if (!floor.ok()) {
    state.SkipWithError("cannot create the floor file");
    return;
  }
  Latencies lat;
  std::size_t n = 0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    save(n++);
    const auto spent = Clock::now() - t0;
    lat.add(spent);
    state.SetIterationTime(std::chrono::duration<double>(spent).count());
    if (!floor.once()) {
      state.SkipWithError("write or fdatasync failed");
      break;
    }
  }
  const double save50 = lat.median(), floor50 = floor.latencies().median();
  lat.report(state);
  state.counters["floor_p50_us"] = floor50;
  if (floor50 > 0) state.counters["x_floor"] = save50 / floor50;
}

std::vector<std::string> keys400() {
  std::vector<std::string> keys;
  for (int k = 0; k < 400; ++k) keys.push_back("BolgeParaartirici" + std::to_string(k));
  return keys;
}

bc::platform::SaveStoreOptions optionsFor(const fs::path& dir) {
  bc::platform::SaveStoreOptions o;
  o.dataDir = dir;
  return o;
}

void BM_Fdatasync_Baseline(benchmark::State& state) {
  BenchDir dir("bc_save_bench");
  const fs::path file = dir.path() / "baseline.log";
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (fd < 0) {
    state.SkipWithError("cannot create the baseline file");
    return;
  }
  const std::string record(64, 'r');
  Latencies lat;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    if (::write(fd, record.data(), record.size()) != static_cast<ssize_t>(record.size()) || ::fdatasync(fd) != 0) {
      state.SkipWithError("write or fdatasync failed");
      break;
    }
    lat.add(Clock::now() - t0);
  }
  ::close(fd);
  lat.report(state);
}
BENCHMARK(BM_Fdatasync_Baseline)->UseRealTime()->Unit(benchmark::kMicrosecond);

void BM_SaveStore_SaveInt(benchmark::State& state) {
  BenchDir dir("bc_save_bench");
  bc::platform::SaveStore store(optionsFor(dir.path()));
  const auto keys = keys400();
  for (const auto& k : keys) store.saveInt(k, 1);
  againstFloor(state, dir.path(), [&](std::size_t n) {
    store.saveInt(keys[n % keys.size()], static_cast<std::int32_t>(n));
  });
}
BENCHMARK(BM_SaveStore_SaveInt)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_SaveStore_SaveText(benchmark::State& state) {
  BenchDir dir("bc_save_bench");
  bc::platform::SaveStore store(optionsFor(dir.path()));
  const auto keys = keys400();
  for (const auto& k : keys) store.saveText(k, "0");
  std::string money;
  againstFloor(state, dir.path(), [&](std::size_t n) {
    // Money as the game writes it: 15 significant digits.
    money = std::to_string(123456789012345ULL + n);
    store.saveText(keys[n % keys.size()], money);
  });
}
BENCHMARK(BM_SaveStore_SaveText)->UseManualTime()->Unit(benchmark::kMicrosecond);

// A purchase as the game commits one: the money spent, the effect bought
// and the owned-kinds list, in one batch.
void BM_SaveStore_PurchaseBatch(benchmark::State& state) {
  BenchDir dir("bc_save_bench");
  bc::platform::SaveStore store(optionsFor(dir.path()));
  const auto keys = keys400();
  for (const auto& k : keys) store.saveText(k, "0");
  std::vector<std::string> kinds{"Inek", "Koyun", "Keci", "Tavuk", "At"};
  std::string money;
  againstFloor(state, dir.path(), [&](std::size_t n) {
    money = std::to_string(123456789012345ULL - n);
    bc::platform::SaveBatch purchase(store);
    store.saveText("Para", money);
    store.saveFloat("BolgeParaartirici2", 1.0f + static_cast<float>(n % 100) * 0.25f);
    kinds[n % kinds.size()].back() = static_cast<char>('a' + n % 26);
    store.saveList("tumhayvanlar", kinds);
  });
}
BENCHMARK(BM_SaveStore_PurchaseBatch)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_SaveStore_Open400(benchmark::State& state) {
  BenchDir dir("bc_save_bench");
  {
    bc::platform::SaveStore store(optionsFor(dir.path()));
    const auto keys = keys400();
    for (std::size_t k = 0; k < keys.size(); ++k) {
      switch (k % 4) {
        case 0: store.saveInt(keys[k], static_cast<std::int32_t>(k)); break;
        case 1: store.saveFloat(keys[k], static_cast<float>(k) * 0.5f); break;
        case 2: store.saveBool(keys[k], k % 3 == 0); break;
        default: store.saveText(keys[k], "123456789012345"); break;
      }
    }
    for (const char* tag : {"buyukalanhayvan", "kucukalanhayvan", "yuvarlakalanhayvan", "sulakalanhayvan", "tumhayvanlar"})
      store.saveList(tag, {"Inek", "Koyun", "Keci", "Tavuk"});
  }
  std::size_t seen = 0;
  for (auto _ : state) {
    auto store = std::make_unique<bc::platform::SaveStore>(optionsFor(dir.path()));
    const auto entries = store->entries();
    const auto lists = store->lists();
    seen = entries.size() + lists.size();
    benchmark::DoNotOptimize(seen);
    state.PauseTiming();  // closing is not part of opening
    store.reset();
    state.ResumeTiming();
  }
  if (seen != 405) state.SkipWithError("the store did not hold the 400 entries and 5 lists");
}
BENCHMARK(BM_SaveStore_Open400)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
