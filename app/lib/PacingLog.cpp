/*
 * Writes the samples as CSV rows; the header's column order must match the arguments in writeCsv.
 */
#include "app/lib/PacingLog.h"

#include <cstdio>
#include <ostream>

namespace bc {

std::string PacingLog::csvHeader() { return "minute,money,earned,income_per_minute,served,on_farm,stations,upgrades"; }

void PacingLog::writeCsv(std::ostream& out) const {
  out << csvHeader() << '\n';
  char line[256];
  for (const PacingSample& s : samples_) {
    // A row too long for the buffer is cut, not written past its end.
    std::snprintf(line, sizeof line, "%.2f,%.2f,%.2f,%.2f,%d,%d,%d,%d\n", s.minute, s.money, s.earned,
                  s.incomePerMinute, s.served, s.onFarm, s.stations, s.upgrades);
    out << line;
  }
}

}  // namespace bc
