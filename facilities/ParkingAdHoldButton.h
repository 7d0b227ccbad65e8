#pragma once

#include "core/Game.h"

namespace bc::platform {
class Button;
}

namespace bc {

class ParkingAdPanel;

// Repeats the parking or advertising purchase while its button is held.
// Each repeat is a whole purchase that saves itself, so letting go (or the
// game going away mid-hold) has nothing left to write.
class ParkingAdHoldButton : public GameBehaviour {
  BC_COMPONENT(ParkingAdHoldButton, "ParkReklamUpgradeBasiliTut")
 public:
  static constexpr float kHoldDelay = 0.1f;        // held this long before repeating
  static constexpr float kRepeatInterval = 0.05f;  // then one purchase per interval

  bool buttonHeld = false;
  float holdTimer = 0;
  float repeatTimer = 0;
  bool repeatsParking = false;
  bool repeatsAdvertising = false;
  platform::Button* upgradeButton = nullptr;
  ParkingAdPanel* panel = nullptr;

  void press();
  void release();

 protected:
  void awake() override;
  void onEnable() override;
  void update() override;
};

}  // namespace bc
