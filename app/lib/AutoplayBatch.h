#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <vector>

#include "app/lib/AutoplaySession.h"

namespace bc {

// Several autoplay farms at once, one Game and one thread each, seeds
// counting up from the first, so a designer sees how far pacing spreads.
// Games share nothing, so a farm in a batch plays exactly as it would alone.
struct AutoplayBatch {
  struct Farm {
    std::uint32_t seed = 0;
    AutoplaySession session;
    double wallSeconds = 0;
  };
  std::vector<Farm> farms;
  std::vector<std::filesystem::path> files;  // pacing-farms.csv, pacing-farms.svg
  double wallSeconds = 0;                    // the whole batch

  // Farm i plays in dataRoot/farm-<i> with seed options.seed + i.
  static AutoplayBatch run(const GameOptions& options, const AutoplaySettings& settings, int farmCount,
                           const std::filesystem::path& dataRoot, const std::filesystem::path& outDir);
  // One line per farm, then the spread of what they reached.
  void writeSummary(std::ostream& out) const;
  static std::vector<std::filesystem::path> writeFiles(const std::vector<Farm>& farms,
                                                       const std::filesystem::path& dir);
};

}  // namespace bc
