#pragma once

namespace bc {

class Game;

// Boot's first loader: balances, counters, the age, parking, the task chain
// position, the language, the advertising consent and the mine stock, from
// the keys the first start wrote.
class GameStateLoader {
 public:
  static void load(Game& game);
};

}  // namespace bc
