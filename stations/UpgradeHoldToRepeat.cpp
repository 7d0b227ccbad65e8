/*
 * Repeats an upgrade purchase while its button is held and buys once on a tap. Pointer listeners
 * set held, update() turns frame times into single step() calls on the panel, and release starts a
 * task that hands the save over. The panel owns the counts, while this class tracks the timing and
 * whether a write is still owed.
 */
#include "stations/UpgradeHoldToRepeat.h"

#include <string>

#include "platform/ui/Widgets.h"
#include "stations/UpgradeStationCanvas.h"

namespace bc {

std::string UpgradeHoldToRepeat::effectPath(std::int32_t k) { return "Spawn/UpgEffect/Eff" + std::to_string(k); }

platform::Button* UpgradeHoldToRepeat::button() const { return gameObject().getComponent<platform::Button>(); }

void UpgradeHoldToRepeat::awake() {
  if (platform::Button* b = button()) {
    b->downListeners.push_back([this] { onPointerDown(); });
    b->upListeners.push_back([this] { onPointerUp(); });
    b->clickListeners.push_back([this] { onClicked(); });
  }
}

void UpgradeHoldToRepeat::onEnable() {
  held = false;
  heldSeconds = 0;
  sinceLastStep = 0;
}

void UpgradeHoldToRepeat::onPointerDown() {
  held = true;
  holdSteps_ = 0;
}

void UpgradeHoldToRepeat::onPointerUp() {
  if (!held) return;
  held = false;
  pendingSave_ = true;
  startTask(releaseSave());
}

void UpgradeHoldToRepeat::onClicked() {
  if (holdSteps_ > 0) return;
  if (step()) pendingSave_ = true;
}

platform::Task UpgradeHoldToRepeat::releaseSave() {
  co_await platform::wait(0.05f);
  // The panel waits another 0.05 s before it writes; until then its own unsaved mark covers the
  // counts.
  if (upgradeCanvas) upgradeCanvas->saveCountsSoon();
  pendingSave_ = false;
}

bool UpgradeHoldToRepeat::step() {
  if (!upgradeCanvas) return false;
  const std::int32_t before = upgradeCanvas->waitTimeSteps + upgradeCanvas->varietySteps;
  if (stepKind == StepKind::WaitTime)
    upgradeCanvas->buyWaitTimeStep();
  else
    upgradeCanvas->buyVarietyStep();
  return upgradeCanvas->waitTimeSteps + upgradeCanvas->varietySteps > before;
}

void UpgradeHoldToRepeat::update() {
  // Without a panel in front of the zone the hold has nothing to buy.
  if (held && !game().state().panelOpen) onPointerUp();
  if (!held) {
    heldSeconds = 0;
    sinceLastStep = 0;
    return;
  }
  if (game().state().guideDone != 1) return;
  heldSeconds += time().deltaTime;
  if (heldSeconds <= kHoldDelay) return;
  // With frames of 0.03 s, heldSeconds passes 0.1 in the fourth frame at 0.12 and this reaches
  // 0.03; the fifth frame brings it to 0.06 and buys the first step.
  sinceLastStep += time().deltaTime;
  if (sinceLastStep <= kRepeatInterval) return;
  sinceLastStep = 0;
  if (!step()) return;
  ++holdSteps_;
  ++totalHeldSteps;
  pendingSave_ = true;
  platform::Button* b = button();
  // A refused step has returned above, so a total of 5 bursts once and not again on later failed
  // tries.
  if (totalHeldSteps % kStepsPerBurst == 0 && b && b->interactable) burst();
}

void UpgradeHoldToRepeat::burst() {
  platform::GameObject* parent = effectLayer ? effectLayer : gameObject().parent();
  platform::GameObject* effect = engine().resources().instantiate(engine(), effectPath(nextBurst), parent);
  // Moves on before the null check, so a failed load skips to the next effect: 2 gives 3, and 6 %
  // 6 + 1 gives 1.
  nextBurst = nextBurst % 6 + 1;
  if (!effect) return;
  effect->setPosition(gameObject().position());
  effect->setLocalScale({kBurstScale, kBurstScale, kBurstScale});
  effect->setLocalRotation(platform::Quat::euler(-90, 0, 0));
}

void UpgradeHoldToRepeat::saveNow() {
  if (upgradeCanvas && upgradeCanvas->unsavedCounts()) upgradeCanvas->saveCounts();
  pendingSave_ = false;
}

void UpgradeHoldToRepeat::onDisable() {
  // A hidden button ends its hold; its release save would never run.
  held = false;
  if (pendingSave_) saveNow();
}

void UpgradeHoldToRepeat::onApplicationPause(bool paused) {
  if (paused && (held || pendingSave_)) saveNow();
}

void UpgradeHoldToRepeat::onApplicationQuit() {
  if (held || pendingSave_) saveNow();
}

}  // namespace bc
