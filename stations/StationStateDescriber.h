#pragma once

namespace bc {

class Game;

// Adds the stations and the animal market to the script "state" query, once
// per game: each bought station's stock, food, workers, earnings, processing
// time and queue, and the market factor of every owned kind.
struct StationStateDescriber {
  bool installed = false;
  static void install(Game& game);
};

}  // namespace bc
