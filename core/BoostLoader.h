#pragma once

namespace bc {

class Game;

// Boot's third loader: the earn and speed boosts in force.
class BoostLoader {
 public:
  static void load(Game& game);
};

}  // namespace bc
