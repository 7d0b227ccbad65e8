#pragma once

#include "core/Game.h"

namespace bc {

// Builds the settings page of the main screen (hidden until its page button
// opens it) and registers its operations.
class SettingsBuilder {
 public:
  static constexpr const char* kCanvas = "SettingsCanvas";
  static constexpr const char* kPanel = "SettingsCanvas/MenuGeneralSettings";

  static platform::GameObject* build(Game& game);
  static void registerOperations(platform::OperationRegistry& ops);
};

}  // namespace bc
