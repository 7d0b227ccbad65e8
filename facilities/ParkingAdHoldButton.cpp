#include "facilities/ParkingAdHoldButton.h"

#include "facilities/ParkingAdPanel.h"
#include "platform/ui/Button.h"

namespace bc {

void ParkingAdHoldButton::awake() {
  if (!upgradeButton) upgradeButton = gameObject().getComponent<platform::Button>();
  if (!upgradeButton) return;
  upgradeButton->downListeners.push_back([this] { press(); });
  upgradeButton->upListeners.push_back([this] { release(); });
}

// A hold cut short by the panel closing does not carry over to its next showing.
void ParkingAdHoldButton::onEnable() { buttonHeld = false; }

void ParkingAdHoldButton::press() { buttonHeld = true; }

void ParkingAdHoldButton::release() { buttonHeld = false; }

void ParkingAdHoldButton::update() {
  if (!buttonHeld || game().state().guideDone != 1) {
    holdTimer = 0;
    repeatTimer = 0;
    return;
  }
  const float dt = time().deltaTime;
  holdTimer += dt;
  if (holdTimer <= kHoldDelay) return;
  repeatTimer += dt;
  if (repeatTimer <= kRepeatInterval) return;
  if (panel) {
    if (repeatsParking) panel->upgradeParking();
    if (repeatsAdvertising) panel->upgradeAdvertising();
  }
  repeatTimer = 0;
}

}  // namespace bc
