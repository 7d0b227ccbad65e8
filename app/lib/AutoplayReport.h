#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <map>
#include <string>
#include <vector>

#include "app/lib/PacingLog.h"

namespace bc {

// What one autoplay run did and found.
struct AutoplayReport {
  double minutesPlayed = 0;
  double earned = 0;          // money earned on the farm
  double money = 0;           // balance at the end
  std::int32_t served = 0;    // visitors served
  std::int32_t stations = 0;  // stations open at the end
  std::int32_t upgrades = 0;  // purchases other than stations
  std::int32_t lostVisitors = 0;
  std::int64_t checksRun = 0;
  int clicks = 0, holds = 0, drags = 0, barnFeeds = 0;
  std::map<std::string, int> panelsOpened;  // panel name -> times opened by a click
  std::map<std::string, int> misses;        // what could not be clicked, and why
  std::string failure;                      // empty when every check held
  bool ok() const { return failure.empty(); }

  // The summary printed at the end of a run, one fact a line.
  void writeSummary(std::ostream& out, const PacingLog& log) const;
  // pacing.csv and pacing.svg in `dir` (made when missing); the paths written.
  static std::vector<std::filesystem::path> writeFiles(const PacingLog& log, const std::filesystem::path& dir);
};

}  // namespace bc
