#include "stations/MonumentStepHold.h"

#include "platform/ui/Widgets.h"

namespace bc {

void MonumentStepHold::awake() {
  if (auto* b = gameObject().getComponent<platform::Button>()) {
    b->downListeners.push_back([this] { onPointerDown(); });
    b->upListeners.push_back([this] { onPointerUp(); });
    b->clickListeners.push_back([this] { onClicked(); });
  }
}

void MonumentStepHold::onPointerDown() {
  held = true;
  heldSeconds = sinceLastStep = 0;
  holdSteps = 0;
}

void MonumentStepHold::onPointerUp() { held = false; }

void MonumentStepHold::onClicked() {
  // The release of a hold that bought already is no extra step.
  if (holdSteps == 0 && step) step();
}

void MonumentStepHold::update() {
  // With the panel gone the hold has nothing to buy.
  if (held && !game().state().panelOpen) held = false;
  if (!held || !step) return;
  heldSeconds += time().deltaTime;
  if (heldSeconds <= kHoldDelay) return;
  sinceLastStep += time().deltaTime;
  if (sinceLastStep <= kRepeatInterval) return;
  sinceLastStep = 0;
  if (step()) ++holdSteps;
}

}  // namespace bc
