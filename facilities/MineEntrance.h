#pragma once

#include "core/Game.h"
#include "platform/Task.h"

namespace bc {

// The mine's entrance on the farm: a tap opens the mine panel once the mine
// is open (any age after the first, or 30 visitors served in the first).
// It owns the shared rights count: loaded or first written when the farm
// starts, kept within 0..5.
class MineEntrance : public GameBehaviour {
  BC_COMPONENT(MineEntrance, "Maden")
 public:
  static constexpr std::int32_t kServedToOpen = 30;
  static constexpr float kMarkerInterval = 50;

  platform::GameObject* minePanel = nullptr;
  platform::GameObject* lockedMarker = nullptr;  // shown while the mine is closed
  platform::GameObject* readyMarker = nullptr;   // shown when rights wait to be used
  float timer = kMarkerInterval;                 // the first check runs at once

  bool isOpen() const;

 protected:
  void start() override;
  void update() override;
  void onTap() override;

 private:
  platform::Task tapSequence();
};

}  // namespace bc
