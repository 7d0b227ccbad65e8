#pragma once

#include <cstdint>

namespace bc {

class Game;

// A farm scene, "Bolum" followed by its age, built from its layout file:
// the mesh, the named points, the stations, the traffic, the cash desks,
// the upgrade and purchase panels, the fields with their barn, and the
// keeper of the shared state.
class FarmScene {
 public:
  static constexpr std::int32_t kAges = 7;
  static void build(Game& game, std::int32_t age);
  // Named operations of everything a farm holds.
  static void registerOperations(Game& game);
};

}  // namespace bc
