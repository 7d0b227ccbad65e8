/*
 * Turns a held button into repeated purchases. Button listeners start and stop the repeat,
 * update() buys through the panel at each step, and release() reports whether anything was bought,
 * so that the click ending a hold does not buy once more.
 */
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

void VetClinicHoldButton::onEnable() { repeat.release(); }

void VetClinicHoldButton::press() {
  repeat.press();
  heldSteps = 0;
}

void VetClinicHoldButton::release() {
  // update() may already have ended the hold; the button's own release then finds nothing held and
  // holdEnded() is not called twice.
  if (!repeat.held()) return;
  repeat.release();
  if (panel) panel->holdEnded(heldSteps > 0);
}

void VetClinicHoldButton::update() {
  // A panel that is closing takes the hold with it.
  if (repeat.held() && !game().state().panelOpen) release();
  if (!repeat.step(time().deltaTime, game().state().guideDone == 1) || !panel) return;
  bool bought = false;
  if (repeatsCare) bought = panel->buyCare() || bought;
  if (repeatsSpeed) bought = panel->buySpeed() || bought;
  if (bought) ++heldSteps;
}

}  // namespace bc
