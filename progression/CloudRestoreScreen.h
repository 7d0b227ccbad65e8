#pragma once

#include "core/Game.h"
#include "platform/Task.h"

namespace bc {

// The short screen between a farm and the boot that reloads it from a
// downloaded save: it shows the loading text for a moment, then boots.
class CloudRestoreScreen : public GameBehaviour {
  BC_COMPONENT(CloudRestoreScreen)
 public:
  static constexpr float kBootDelay = 0.8f;

 protected:
  void start() override { startTask(bootLater()); }

 private:
  platform::Task bootLater();
};

}  // namespace bc
