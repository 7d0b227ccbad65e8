#include "facilities/FarmHoldButton.h"

#include "facilities/FarmPanel.h"
#include "platform/ui/Button.h"

namespace bc {

void FarmHoldButton::awake() {
  if (!upgradeButton) upgradeButton = gameObject().getComponent<platform::Button>();
  if (!upgradeButton) return;
  upgradeButton->downListeners.push_back([this] { press(); });
  upgradeButton->upListeners.push_back([this] { release(); });
}

void FarmHoldButton::onEnable() { buttonHeld = false; }

void FarmHoldButton::press() { buttonHeld = true; }

void FarmHoldButton::release() {
  buttonHeld = false;
  savePanel();
}

void FarmHoldButton::savePanel() {
  if (farmPanel) farmPanel->savePurchases();
}

void FarmHoldButton::update() {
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
  if (farmPanel) {
    if (repeatsIrrigation) farmPanel->upgradeIrrigation();
    if (repeatsWarehouse) farmPanel->upgradeWarehouse();
  }
  repeatTimer = 0;
}

// A hold cut short by the game going away still keeps what it bought.
void FarmHoldButton::onApplicationPause(bool paused) {
  if (paused && buttonHeld) savePanel();
}

void FarmHoldButton::onApplicationQuit() {
  if (buttonHeld) savePanel();
}

}  // namespace bc
