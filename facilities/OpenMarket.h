#pragma once

#include "core/Game.h"
#include "platform/Task.h"

namespace bc {

// The market building: from the second age a tap opens the market panel; its
// hint marker comes back every ten minutes or so.
class OpenMarket : public GameBehaviour {
  BC_COMPONENT(OpenMarket)
 public:
  static constexpr float kHintInterval = 610;  // seconds until the hint shows again

  platform::GameObject* marketPanel = nullptr;  // the market panel
  platform::GameObject* hintMarker = nullptr;    // hint marker, may be absent
  float timer = 0;

 protected:
  void update() override;
  void onTap() override;

 private:
  platform::Task tapSequence();
};

}  // namespace bc
