#pragma once

#include <memory>

#include "core/Game.h"

namespace bc {

// The composition root: the one place a Game is put together. Core makes
// the engine and the shared state; this adds every scene and named
// operation. The headless runner, replays, the window, the tests and the
// benchmarks all make their games here, so they all play the same game.
class GameFactory {
 public:
  static std::unique_ptr<Game> make(GameOptions options);
};

}  // namespace bc
