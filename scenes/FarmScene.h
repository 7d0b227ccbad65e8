#pragma once

#include <cstdint>

namespace bc {

class Game;

// A farm scene, "Bolum" followed by its age. For now it holds the shared
// state's keeper, the loading overlay it shows and the sound player.
class FarmScene {
 public:
  static constexpr std::int32_t kAges = 7;
  static void build(Game& game, std::int32_t age);
};

}  // namespace bc
