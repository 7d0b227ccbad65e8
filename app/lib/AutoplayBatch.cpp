/*
 * Plays several farms at once, a thread for each, and reports how far their results lie apart.
 * run() fills the farms vector from the threads, waits for them all, rethrows an error if one was
 * caught, and only then writes the files. writeSummary() works from the finished farms and needs
 * at least one.
 */
#include "app/lib/AutoplayBatch.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <exception>
#include <fstream>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "app/lib/PacingPlot.h"

namespace bc {

AutoplayBatch AutoplayBatch::run(const GameOptions& options, const AutoplaySettings& settings, int farmCount,
                                 const std::filesystem::path& dataRoot, const std::filesystem::path& outDir) {
  AutoplayBatch batch;
  // Sized once, before a thread starts, because the threads keep references into both vectors and
  // a later resize would leave them dangling. A farmCount of 0 or less becomes 1.
  batch.farms.resize(static_cast<std::size_t>(std::max(1, farmCount)));
  std::vector<std::exception_ptr> errors(batch.farms.size());
  const auto t0 = std::chrono::steady_clock::now();
  {
    // A jthread joins when destroyed, so the closing brace of this block waits for every farm. The
    // reads of farms and errors below depend on that.
    std::vector<std::jthread> threads;
    for (std::size_t i = 0; i < batch.farms.size(); ++i) {
      Farm& farm = batch.farms[i];
      // With options.seed 7, the first farm gets seed 7 and folder farm-1, the second seed 8 and
      // farm-2.
      farm.seed = options.seed + static_cast<std::uint32_t>(i);
      GameOptions o = options;
      o.seed = farm.seed;
      o.dataDir = dataRoot / ("farm-" + std::to_string(i + 1));
      std::filesystem::create_directories(o.dataDir);
      // Each thread writes only its own farm and error slot.
      threads.emplace_back([&farm, &error = errors[i], o, settings] {
        // An exception leaving a thread's function would end the whole process, so it is carried
        // to the calling thread. A broken check during play does not come this way:
        // AutoplayPlayer::play() turns it into the report's failure text.
        try {
          const auto start = std::chrono::steady_clock::now();
          farm.session = AutoplaySession::play(o, settings, nullptr);
          farm.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        } catch (...) {
          error = std::current_exception();
        }
      });
    }
  }
  batch.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  // The error of the lowest-numbered farm wins, whichever failed first in time, and no files are
  // written then.
  for (auto& e : errors)
    if (e) std::rethrow_exception(e);
  batch.files = writeFiles(batch.farms, outDir);
  return batch;
}

void AutoplayBatch::writeSummary(std::ostream& out) const {
  char line[256];
  double simulated = 0;
  for (const Farm& f : farms) {
    const AutoplayReport& r = f.session.report;
    simulated += r.minutesPlayed * 60;
    std::snprintf(line, sizeof line, "farm seed %u: earned %.0f, served %d, stations %d, upgrades %d, %s, hash %s\n",
                  f.seed, r.earned, r.served, r.stations, r.upgrades, r.ok() ? "checks held" : "a check broke",
                  f.session.hash.c_str());
    out << line;
    if (!r.ok()) out << "  " << r.failure << "\n";
  }
  // Both bounds start from the first farm, so farms must not be empty. Earnings of 900, 1200 and
  // 1100 print as 900 .. 1200.
  auto spread = [&](const char* what, auto value) {
    double lo = value(farms.front()), hi = lo;
    for (const Farm& f : farms) lo = std::min(lo, value(f)), hi = std::max(hi, value(f));
    std::snprintf(line, sizeof line, "  %-10s %.0f .. %.0f\n", what, lo, hi);
    out << line;
  };
  out << "spread over " << farms.size() << " farms:\n";
  spread("earned", [](const Farm& f) { return f.session.report.earned; });
  spread("served", [](const Farm& f) { return static_cast<double>(f.session.report.served); });
  spread("stations", [](const Farm& f) { return static_cast<double>(f.session.report.stations); });
  // Simulated time is summed over the farms while wall time is shared: four farms of 20 minutes
  // are 4800 s, and done in 60 s that is 80x.
  std::snprintf(line, sizeof line, "simulated %.0f s in %.1f s of wall time: %.0fx real time\n", simulated,
                wallSeconds, wallSeconds > 0 ? simulated / wallSeconds : 0.0);
  out << line;
}

std::vector<std::filesystem::path> AutoplayBatch::writeFiles(const std::vector<Farm>& farms,
                                                             const std::filesystem::path& dir) {
  std::filesystem::create_directories(dir);
  const auto csv = dir / "pacing-farms.csv";
  const auto svg = dir / "pacing-farms.svg";
  std::ofstream c(csv), s(svg);
  if (!c || !s) throw std::runtime_error("cannot write the pacing files in " + dir.string());
  // The single farm's columns, after the seed that tells the farms apart.
  c << "seed," << PacingLog::csvHeader() << '\n';
  for (const Farm& f : farms) {
    // The log writes its own header and rows in one go, so they pass through a string where the
    // header is dropped and each row gets its seed in front.
    std::ostringstream one;
    f.session.log.writeCsv(one);
    std::istringstream rows(one.str());
    std::string row;
    std::getline(rows, row);  // its header
    while (std::getline(rows, row)) c << f.seed << ',' << row << '\n';
  }
  std::vector<PacingPlot::Farm> plotted;
  // Holds pointers to the logs, so farms must stay unchanged until the plot is written.
  for (const Farm& f : farms) plotted.push_back({f.seed, &f.session.log});
  PacingPlot::writeFarmsSvg(plotted, s);
  return {csv, svg};
}

}  // namespace bc
