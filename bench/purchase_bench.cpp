// What one purchase costs on disk: the price, the money left and the effect
// in one commit, against the floor the disk sets (one append and fdatasync
// of a small record in the same folder) and against the same saves made one
// commit each, as purchases were saved before they were batched.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "bench/BenchDir.h"
#include "core/Checkout.h"
#include "core/Game.h"
#include "core/SaveKeys.h"
#include "platform/SaveStore.h"
#include "scenes/GameFactory.h"

namespace {

namespace fs = std::filesystem;

using bc::bench::BenchDir;

std::unique_ptr<bc::Game> gameIn(const fs::path& dir) {
  bc::GameOptions o;
  o.skipTutorial = true;  // not about the first-play tutorial
  o.ratingAnswered = true;  // nor about the rating prompt
  o.dataDir = dir;
  auto g = bc::GameFactory::make(o);
  g->log().setSink([](const std::string&) {});
  g->balances().setMoneyStores(1e15, 0);
  return g;
}

void BM_Fdatasync_Baseline(benchmark::State& state) {
  BenchDir dir("bc_purchase_bench");
  const int fd = ::open((dir.path() / "baseline.log").c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (fd < 0) {
    state.SkipWithError("cannot create the baseline file");
    return;
  }
  const std::string record(64, 'r');
  for (auto _ : state) {
    if (::write(fd, record.data(), record.size()) != static_cast<ssize_t>(record.size()) || ::fdatasync(fd) != 0) {
      state.SkipWithError("write or fdatasync failed");
      break;
    }
  }
  ::close(fd);
}
BENCHMARK(BM_Fdatasync_Baseline)->UseRealTime()->Unit(benchmark::kMicrosecond);

// A wait-time step as the panel buys it: the money and the station's
// processing seconds, in one commit.
void BM_Purchase_OneCommit(benchmark::State& state) {
  BenchDir dir("bc_purchase_bench");
  auto g = gameIn(dir.path());
  float seconds = 15;
  for (auto _ : state) {
    bc::Checkout(*g).pay({bc::Purchase::StationWaitTime, 13, 2},
                         [&] { g->save().saveFloat(bc::keys::stationProcess(2), seconds -= 0.01f); });
  }
}
BENCHMARK(BM_Purchase_OneCommit)->UseRealTime()->Unit(benchmark::kMicrosecond);

// The same two saves, each its own commit.
void BM_Purchase_CommitPerSave(benchmark::State& state) {
  BenchDir dir("bc_purchase_bench");
  auto g = gameIn(dir.path());
  float seconds = 15;
  for (auto _ : state) {
    g->balances().spendMoney(13);
    g->balances().saveMoney();
    g->save().saveFloat(bc::keys::stationProcess(2), seconds -= 0.01f);
  }
}
BENCHMARK(BM_Purchase_CommitPerSave)->UseRealTime()->Unit(benchmark::kMicrosecond);

// A station bought: the money and the two dozen keys a new station writes.
void BM_Purchase_StationOneCommit(benchmark::State& state) {
  BenchDir dir("bc_purchase_bench");
  auto g = gameIn(dir.path());
  std::int32_t n = 0;
  for (auto _ : state) {
    bc::Checkout(*g).pay({bc::Purchase::Station, 20, 2}, [&] {
      for (int k = 0; k < 24; ++k) g->save().saveInt("Bench" + std::to_string(k), ++n);
    });
  }
}
BENCHMARK(BM_Purchase_StationOneCommit)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
