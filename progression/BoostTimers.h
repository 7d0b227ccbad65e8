#pragma once

#include "core/Game.h"

namespace bc::platform {
class Text;
}

namespace bc {

// Runs both boosts and shows their countdowns: the earnings boost on the UTC
// clock, checked once a second; the speed boost on seconds of play. When the
// speed boost ends its offer icon waits a while before it can come back.
class BoostTimers : public GameBehaviour {
  BC_COMPONENT(BoostTimers, "PowerUpTimers")
 public:
  static constexpr float kSpeedOfferPause = -80;

  platform::Text* earnCountdown = nullptr;   // shown through its parent
  platform::Text* speedCountdown = nullptr;  // shown through its parent
  float secondTimer = 0;

  // Refreshes the earnings countdown at once (a boost just granted).
  void refreshEarnings();

 protected:
  void awake() override;
  void update() override;

 private:
  void showCountdown(platform::Text* t, bool on);
};

}  // namespace bc
