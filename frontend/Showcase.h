#pragma once

namespace bc {
class Game;
}

namespace bc::frontend {

// A small made-up farm with every visual kind and every widget kind, for
// looking at the renderer and the widget drawer (`--showcase`). It is not
// part of the game and saves nothing.
class Showcase {
 public:
  static constexpr const char* kScene = "Showcase";
  // Registers the scene and loads it now.
  static void load(Game& game);
};

}  // namespace bc::frontend
