#pragma once

#include "platform/OperationRegistry.h"

namespace bc::platform {
class GameObject;
}

namespace bc {

class Game;

// The leaderboard page of the main screen (its list, the player-name prompt
// and the no-connection notice) and the cloud-save page it opens.
class LeadersBuilder {
 public:
  static constexpr const char* kPanel = "LeadersCanvas/Leaders";
  static constexpr const char* kCloudPanel = "CloudCanvas/CloudSave";
  // Returns the leaderboard page (built once per scene).
  static platform::GameObject* build(Game& game);
  static void registerOperations(platform::OperationRegistry& ops);
  // The scene that swaps a downloaded save in and boots from it.
  static void registerScenes(Game& game);
};

}  // namespace bc
