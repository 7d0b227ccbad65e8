/*
 * Builds a game, lets an AutoplayPlayer play it and keeps the report, log and state hash. play()
 * writes no pacing files, so a batch can use it for each farm; run() adds them.
 */
#include "app/lib/AutoplaySession.h"

#include "app/lib/StateDump.h"
#include "platform/WallClock.h"
#include "scenes/GameFactory.h"

namespace bc {

AutoplaySession AutoplaySession::run(const GameOptions& options, const AutoplaySettings& settings,
                                     const std::filesystem::path& outDir, std::ostream* progress) {
  AutoplaySession s = play(options, settings, progress);
  s.files = AutoplayReport::writeFiles(s.log, outDir);
  return s;
}

AutoplaySession AutoplaySession::play(const GameOptions& options, const AutoplaySettings& settings,
                                      std::ostream* progress) {
  auto game = GameFactory::make(options);
  game->log().setSink([](const std::string&) {});
  // A fixed start time keeps the real clock from making runs differ.
  game->wallClock().set(*platform::WallClock::parseUtc("2026-12-22T10:00:00Z"));
  AutoplaySession s;
  AutoplayPlayer player(*game, settings, progress);
  s.report = player.play();
  // Copied, because player and game end with this function.
  s.log = player.log();
  s.hash = StateDump::hash(*game);
  return s;
}

}  // namespace bc
