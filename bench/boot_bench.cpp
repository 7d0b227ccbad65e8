// What boot costs before its waits: opening a save of 400 entries (with its
// check) and running the three loaders, the new-game gap check and the guide
// check. The baseline, measured in the same run, is a bare SQLite open of the
// same file with one read; each boot benchmark reports its time as a
// multiple of it ("x_raw_open").
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/FirstRunDefaults.h"
#include "core/Game.h"
#include "core/BootSequence.h"
#include "platform/SaveStore.h"
#include "scenes/GameFactory.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr std::size_t kEntries = 400;

// A game on a scratch folder holding a save of kEntries entries: the
// new-game keys plus station keys, as a farm a few hours in has.
class BootFixture {
 public:
  BootFixture() {
    const char* root = std::getenv("BC_BENCH_DIR");
    std::string tmpl = ((root ? fs::path(root) : fs::temp_directory_path()) / "bc_boot_bench_XXXXXX").string();
    dir_ = mkdtemp(tmpl.data());
    bc::GameOptions o;
    o.skipTutorial = true;  // not about the first-play tutorial
    o.ratingAnswered = true;  // nor about the rating prompt
    o.dataDir = dir_;
    game_ = bc::GameFactory::make(o);
    game_->log().setSink([](const std::string&) {});
    store().saveInt("Dilimiz", 1);
    bc::FirstRunDefaults::write(store(), game_->random(), game_->wallClock().nowUtc());
    for (int n = 2; store().entries().size() < kEntries; ++n) {
      const std::string s = std::to_string(n);
      store().saveInt("SatinAlinanBolge" + s, 1);
      store().saveFloat("BolgeProccess" + s, 4.5f);
      store().saveFloat("BolgeParaartirici" + s, 1.25f);
      store().saveInt("GenelUpgradeToplami" + s, n * 3);
      store().saveText("BolgeMegaUpgradeEklenenPara" + s, "12345.5");
    }
    game_->closeSave();
  }
  ~BootFixture() {
    game_.reset();
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }

  bc::Game& game() { return *game_; }
  bc::platform::SaveStore& store() { return game_->save(); }
  fs::path db() const { return dir_ / "SaveData.db"; }

 private:
  fs::path dir_;
  std::unique_ptr<bc::Game> game_;
};

// The floor: open the file with SQLite, read one row, close.
void rawOpen(const fs::path& db) {
  sqlite3* h = nullptr;
  sqlite3_open_v2(db.c_str(), &h, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(h, "SELECT count(*) FROM sqlite_master", -1, &st, nullptr);
  sqlite3_step(st);
  benchmark::DoNotOptimize(sqlite3_column_int(st, 0));
  sqlite3_finalize(st);
  sqlite3_close(h);
}

double rawOpenMicros(const fs::path& db) {
  std::vector<double> us;
  for (int i = 0; i < 200; ++i) {
    const auto t0 = Clock::now();
    rawOpen(db);
    us.push_back(std::chrono::duration<double, std::micro>(Clock::now() - t0).count());
  }
  std::sort(us.begin(), us.end());
  return us[us.size() / 2];
}

void loaders(bc::Game& g) {
  bc::platform::SaveStore& save = g.save();
  benchmark::DoNotOptimize(save.exists("ilkkezgirisyaptim"));
  benchmark::DoNotOptimize(bc::FirstRunDefaults::writeMissing(save, g.random(), g.wallClock().nowUtc()));
  if (auto m = bc::GameState::ageMultiplierFor(save.loadInt("AktifAge"))) g.state().ageMultiplier = *m;
  bc::BootSequence::runLoaders(g);
  bc::BootSequence::guideCheck(g);
  benchmark::DoNotOptimize(g.state().money());
}

void reportAgainst(benchmark::State& state, double baselineMicros, double totalMicros) {
  const double per = totalMicros / static_cast<double>(state.iterations());
  state.counters["us_per_boot"] = per;
  state.counters["raw_open_us"] = baselineMicros;
  state.counters["x_raw_open"] = per / baselineMicros;
}

void BM_Baseline_RawSqliteOpen(benchmark::State& state) {
  BootFixture f;
  for (auto _ : state) rawOpen(f.db());
}
BENCHMARK(BM_Baseline_RawSqliteOpen)->Unit(benchmark::kMicrosecond);

void BM_Boot_OpenStoreAndLoad(benchmark::State& state) {
  BootFixture f;
  const double baseline = rawOpenMicros(f.db());
  double total = 0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    f.game().closeSave();
    loaders(f.game());
    total += std::chrono::duration<double, std::micro>(Clock::now() - t0).count();
  }
  if (f.game().save().entries().size() < kEntries) state.SkipWithError("the save lost entries");
  reportAgainst(state, baseline, total);
}
BENCHMARK(BM_Boot_OpenStoreAndLoad)->Unit(benchmark::kMicrosecond);

void BM_Boot_LoadersOnOpenStore(benchmark::State& state) {
  BootFixture f;
  const double baseline = rawOpenMicros(f.db());
  f.game().save();
  double total = 0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    loaders(f.game());
    total += std::chrono::duration<double, std::micro>(Clock::now() - t0).count();
  }
  reportAgainst(state, baseline, total);
}
BENCHMARK(BM_Boot_LoadersOnOpenStore)->Unit(benchmark::kMicrosecond);

// Boot also makes one verified backup; measured on its own because it writes
// a copy of the file and syncs it.
void BM_Boot_Backup(benchmark::State& state) {
  BootFixture f;
  const double baseline = rawOpenMicros(f.db());
  bc::platform::SaveStore& save = f.game().save();
  double total = 0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    benchmark::DoNotOptimize(save.makeBackup());
    total += std::chrono::duration<double, std::micro>(Clock::now() - t0).count();
  }
  reportAgainst(state, baseline, total);
}
BENCHMARK(BM_Boot_Backup)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
