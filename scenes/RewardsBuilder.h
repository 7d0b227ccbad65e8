#pragma once

namespace bc {

class Game;
class PageButtonLayer;

// Builds the reward panel with its manager, the boost countdowns and the
// offer icons' timers on the main screen, and registers their operations.
class RewardsBuilder {
 public:
  static constexpr const char* kCanvas = "RewardAdsCanvas";
  static void build(Game& game, PageButtonLayer& pages);
};

}  // namespace bc
