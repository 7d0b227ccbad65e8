#pragma once

#include "core/Game.h"
#include "core/HoldRepeat.h"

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
  HoldRepeat repeat;  // after 0.1 s held, one purchase every 0.05 s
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
