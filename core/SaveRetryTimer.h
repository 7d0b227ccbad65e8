#pragma once

#include "core/Game.h"

namespace bc {

// Made when saves start failing: every few seconds of play it asks the save
// store to write what it keeps in memory, and goes away once that worked.
// It lives through scene loads, so a farm change during an outage loses nothing.
class SaveRetryTimer : public GameBehaviour {
  BC_COMPONENT(SaveRetryTimer)
 public:
  static constexpr const char* kObjectName = "SaveRetry";
  static constexpr float kIntervalSeconds = 3;

  // Starts the retries unless they are already running.
  static void ensure(Game& game);

  float waitedSeconds = 0;

 protected:
  void update() override;
};

}  // namespace bc
