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
void ParkingAdHoldButton::onEnable() { repeat.release(); }

void ParkingAdHoldButton::press() { repeat.press(); }

void ParkingAdHoldButton::release() { repeat.release(); }

void ParkingAdHoldButton::update() {
  if (!repeat.step(time().deltaTime, game().state().guideDone == 1) || !panel) return;
  if (repeatsParking) panel->upgradeParking();
  if (repeatsAdvertising) panel->upgradeAdvertising();
}

}  // namespace bc
