#pragma once

namespace bc {

class Game;

// Builds the welcome-back panel that pays for the time away, and registers
// its operations.
class OfflineBuilder {
 public:
  static constexpr const char* kCanvas = "OfflineEarnings";
  static void build(Game& game);
};

}  // namespace bc
