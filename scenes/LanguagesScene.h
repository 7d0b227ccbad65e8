#pragma once

namespace bc {

class Game;

// The first-start language choice: one button per language and the loading
// screen shown while the first farm opens.
class LanguagesScene {
 public:
  static void build(Game& game);
};

}  // namespace bc
