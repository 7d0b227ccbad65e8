#pragma once

namespace bc {

class Game;

// Boot's second loader: the six permanent bonuses in force and the effects
// switch.
class PermanentsLoader {
 public:
  static void load(Game& game);
};

}  // namespace bc
