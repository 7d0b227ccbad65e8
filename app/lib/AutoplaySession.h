#pragma once

#include <filesystem>
#include <iosfwd>
#include <vector>

#include "app/lib/AutoplayPlayer.h"
#include "core/Game.h"

namespace bc {

// One autoplay run from a new game: makes the game, fixes its wall clock
// for a reproducible run, plays, writes the pacing files and the summary.
struct AutoplaySession {
  AutoplayReport report;
  PacingLog log;
  std::vector<std::filesystem::path> files;  // pacing.csv, pacing.svg

  // `options.dataDir` should be an empty folder: the player starts a new game.
  static AutoplaySession run(const GameOptions& options, const AutoplaySettings& settings,
                             const std::filesystem::path& outDir, std::ostream* progress);
};

}  // namespace bc
