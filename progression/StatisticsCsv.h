#pragma once

#include <ostream>
#include <string>

#include "progression/StatisticsHistory.h"

namespace bc::platform {
class SaveStore;
}

namespace bc {

// The statistics history as a spreadsheet: a header row, then one row per
// sample, oldest first, with the play time it began at and how long it ran.
class StatisticsCsv {
 public:
  static constexpr const char* kHeader = "start_minute,minutes,money_earned,visitors_served,reputation";

  static void write(const StatisticsHistory& history, std::ostream& out);
  // Writes the file whole; the reason when it cannot (empty when written).
  static std::string writeFile(const StatisticsHistory& history, const std::string& path);

  struct Exported {
    std::size_t rows = 0;
    std::string error;  // empty when the file was written
  };
  // The history the save holds (none yet: a header alone), written to `path`.
  // A history the save holds but that does not read is an error, so a
  // damaged one is not passed off as an empty farm.
  static Exported exportSave(const platform::SaveStore& save, const std::string& path);
};

}  // namespace bc
