#pragma once

#include <functional>
#include <iosfwd>
#include <string>

#include "app/lib/ReplayFormat.h"
#include "core/Game.h"

namespace bc {

// How a replay ended.
struct ReplayResult {
  std::string hash;          // state hash after the last line
  std::string recordedHash;  // the hash the recording ended with; empty when it was cut short
  long frames = 0;
  bool matches() const { return !recordedHash.empty() && hash == recordedHash; }
};

// Plays a recording back on a new game without a window, frame by frame with
// the recorded time steps and input actions.
class ReplayPlayer {
 public:
  // setup runs on the new game before anything else (tests register scenes);
  // watch runs after every replayed frame, for tests that follow the play.
  using Setup = std::function<void(Game&)>;
  using Watch = std::function<void(Game&)>;

  // The data folder must hold no save: the recording carries its own.
  // Throws ReplayError for a malformed recording and std::runtime_error when
  // the game cannot be set up.
  static ReplayResult play(GameOptions options, std::istream& in, const Setup& setup = {}, const Watch& watch = {});
};

}  // namespace bc
