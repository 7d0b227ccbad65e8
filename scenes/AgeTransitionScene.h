#pragma once

namespace bc {

class Game;

// The scene between two farms ("AgeGecis"): a loading screen with the new
// age's multiplier, and the object that runs the move.
class AgeTransitionScene {
 public:
  static constexpr const char* kName = "AgeGecis";
  static void build(Game& game);
};

}  // namespace bc
