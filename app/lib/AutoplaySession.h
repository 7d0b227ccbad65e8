#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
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
  std::string hash;                          // the game state's digest at the end

  // `options.dataDir` should be an empty folder: the player starts a new game.
  static AutoplaySession run(const GameOptions& options, const AutoplaySettings& settings,
                             const std::filesystem::path& outDir, std::ostream* progress);
  // The same play without writing files (a batch writes them for all farms).
  static AutoplaySession play(const GameOptions& options, const AutoplaySettings& settings, std::ostream* progress);
};

}  // namespace bc
