#pragma once

namespace bc {

class Game;

// The boot scene: the sound player, the boot screen's two texts and the
// object that runs the boot sequence.
class LoadingScene {
 public:
  static void build(Game& game);
};

}  // namespace bc
