/*
 * Turns the results of a finished run into a readable summary and a pair of pacing files. The
 * report holds the totals, while station purchases and the samples over time come from the
 * PacingLog passed in, which should belong to the same run.
 */
#include "app/lib/AutoplayReport.h"

#include <cstdio>
#include <fstream>
#include <ostream>
#include <stdexcept>

#include "app/lib/PacingPlot.h"

namespace bc {

namespace {

// Adding half a second rounds to the nearest one, so a time turned into minutes and back does not
// drop a second: 1.5 minutes is 90.5, cut to 90, shown as 0:01:30.
std::string clock(double minutes) {
  const long s = static_cast<long>(minutes * 60 + 0.5);
  char buf[32];
  std::snprintf(buf, sizeof buf, "%ld:%02ld:%02ld", s / 3600, s / 60 % 60, s % 60);
  return buf;
}

std::string amount(double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.0f", v);
  return buf;
}

}  // namespace

void AutoplayReport::writeSummary(std::ostream& out, const PacingLog& log) const {
  out << "autoplay: " << (ok() ? "every check held" : "STOPPED: " + failure) << "\n";
  out << "  played      " << clock(minutesPlayed) << " simulated\n";
  out << "  earned      " << amount(earned) << " (balance " << amount(money) << ")\n";
  out << "  served      " << served << " visitors (" << lostVisitors << " with a ticket neither served nor on the farm)\n";
  out << "  stations    " << stations << " open, " << upgrades << " other purchases\n";
  // Marks are listed in the order the log holds them.
  for (const PacingMark& m : log.marks())
    out << "    station " << m.station << " bought at " << clock(m.minute) << " for " << amount(m.price) << "\n";
  out << "  checks      " << checksRun << " run\n";
  out << "  input       " << clicks << " clicks, " << holds << " holds, " << drags << " drags, " << barnFeeds
      << " barn feeds\n";
  for (const auto& [panel, n] : panelsOpened) out << "    opened " << panel << " " << n << " times\n";
  for (const auto& [what, n] : misses) out << "  could not click " << what << " (" << n << " times)\n";
}

std::vector<std::filesystem::path> AutoplayReport::writeFiles(const PacingLog& log, const std::filesystem::path& dir) {
  // Comes before the streams, which cannot create a missing directory themselves.
  std::filesystem::create_directories(dir);
  const auto csv = dir / "pacing.csv";
  const auto svg = dir / "pacing.svg";
  std::ofstream c(csv), s(svg);
  if (!c || !s) throw std::runtime_error("cannot write the pacing files in " + dir.string());
  log.writeCsv(c);
  PacingPlot::writeSvg(log, s);
  return {csv, svg};
}

}  // namespace bc
