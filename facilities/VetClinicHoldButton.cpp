#include "facilities/VetClinicHoldButton.h"

#include "facilities/VetClinicPanel.h"
#include "platform/ui/Button.h"

namespace bc {

void VetClinicHoldButton::awake() {
  if (!upgradeButton) upgradeButton = gameObject().getComponent<platform::Button>();
  if (!upgradeButton) return;
  upgradeButton->downListeners.push_back([this] { press(); });
  upgradeButton->upListeners.push_back([this] { release(); });
}

void VetClinicHoldButton::onEnable() { held = false; }

void VetClinicHoldButton::press() {
  held = true;
  heldSteps = 0;
}

void VetClinicHoldButton::release() {
  if (!held) return;
  held = false;
  if (panel) panel->holdEnded(heldSteps > 0);
}

void VetClinicHoldButton::update() {
  // A panel that is closing takes the hold with it.
  if (held && !game().state().panelOpen) release();
  if (!held || game().state().guideDone != 1) {
    heldSeconds = 0;
    sinceLastStep = 0;
    return;
  }
  const float dt = time().deltaTime;
  heldSeconds += dt;
  if (heldSeconds <= kHoldDelay) return;
  sinceLastStep += dt;
  if (sinceLastStep <= kRepeatInterval) return;
  sinceLastStep = 0;
  if (!panel) return;
  bool bought = false;
  if (repeatsCare) bought = panel->buyCare() || bought;
  if (repeatsSpeed) bought = panel->buySpeed() || bought;
  if (bought) ++heldSteps;
}

}  // namespace bc
