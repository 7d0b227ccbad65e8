/*
 * Writes the statistics history as comma-separated text to a stream or a file, or straight from a
 * save. exportSave reads the history, writeFile checks the path and opens the file, and write
 * produces the rows. Failures come back as a text, with an empty text meaning success.
 */
#include "progression/StatisticsCsv.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "core/SaveKeys.h"
#include "platform/SaveStore.h"

namespace bc {

void StatisticsCsv::write(const StatisticsHistory& history, std::ostream& out) {
  out << kHeader << "\n";
  char buf[160];
  for (const StatisticsHistory::Span& s : history.spans()) {
    std::snprintf(buf, sizeof buf, "%lld,%d,%.15g,%d,%.15g\n", static_cast<long long>(s.firstMinute), s.minutes,
                  s.sample.moneyEarned, s.sample.visitorsServed, s.sample.reputation);
    out << buf;
  }
}

std::string StatisticsCsv::writeFile(const StatisticsHistory& history, const std::string& path) {
  namespace fs = std::filesystem;
  if (path.empty()) return "no file named";
  std::error_code ec;
  // The error_code overloads report failure as false instead of throwing, so a path that does not
  // exist yet passes this test.
  if (fs::is_directory(path, ec)) return path + " is a folder";
  const fs::path parent = fs::path(path).parent_path();
  // A bare file name has an empty parent and goes to the current folder.
  if (!parent.empty() && !fs::is_directory(parent, ec)) return "no folder " + parent.string();
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) return "cannot write " + path + ": " + std::strerror(errno);
  write(history, out);
  // Pushes buffered bytes out now, so that a full disk shows up in the test below.
  out.flush();
  if (!out) return "writing " + path + " failed";
  return {};
}

StatisticsCsv::Exported StatisticsCsv::exportSave(const platform::SaveStore& save, const std::string& path) {
  StatisticsHistory history;
  if (save.exists(keys::statisticsHistory)) {
    auto h = StatisticsHistory::fromText(save.loadText(keys::statisticsHistory));
    // Returning before writeFile leaves a file already at the path untouched.
    if (!h) return {0, "the save's statistics history is damaged"};
    history = std::move(*h);
  }
  Exported e;
  e.error = writeFile(history, path);
  if (e.error.empty()) e.rows = history.spans().size();
  return e;
}

}  // namespace bc
