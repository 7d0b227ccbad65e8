/*
 * Turns button down and up events into a HoldRepeat that update() steps each frame, buying through
 * the farm panel on each beat. Saving waits for the release, so a long hold does not write on
 * every purchase.
 */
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

// Drops a hold left over from before the object was disabled.
void FarmHoldButton::onEnable() { repeat.release(); }

void FarmHoldButton::press() { repeat.press(); }

void FarmHoldButton::release() {
  repeat.release();
  savePanel();
}

void FarmHoldButton::savePanel() {
  if (farmPanel) farmPanel->savePurchases();
}

void FarmHoldButton::update() {
  // The hold is stepped before the panel check, so its timing runs even without a panel.
  if (!repeat.step(time().deltaTime, game().state().guideDone == 1) || !farmPanel) return;
  if (repeatsIrrigation) farmPanel->upgradeIrrigation();
  if (repeatsWarehouse) farmPanel->upgradeWarehouse();
}

// A hold cut short by the game going away still keeps what it bought.
void FarmHoldButton::onApplicationPause(bool paused) {
  if (paused && repeat.held()) savePanel();
}

void FarmHoldButton::onApplicationQuit() {
  if (repeat.held()) savePanel();
}

}  // namespace bc
