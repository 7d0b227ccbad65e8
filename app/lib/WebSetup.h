#pragma once

namespace bc {

class Game;

// Puts a game online when its settings name a leaderboard or cloud host: the
// HTTPS client with the settings' CA file and limits (waiting for replies at
// each frame when headless, so scripted runs stay reproducible), and the
// network reachability of those hosts. Without a host the game keeps its
// offline client. Replays and the autoplay player stay offline on purpose.
class WebSetup {
 public:
  static bool install(Game& game);
};

}  // namespace bc
