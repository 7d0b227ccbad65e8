/*
 * Builds up money in timed cycles and pays it out on a tap. update() adds a cycle's amount and
 * switches on the marker and collider; onTap() grants the sum, switches both off and restarts the
 * timer. Uncollected cycles add up.
 */
#include "facilities/VendingMachine.h"

#include "core/Checkout.h"
#include "core/GameEvents.h"
#include "core/SoundManager.h"
#include "platform/Animator.h"
#include "platform/Collider.h"
#include "ui/CameraHandler.h"

namespace bc {

void VendingMachine::start() {
  const auto& s = game().state();
  if (!collider) collider = gameObject().getComponent<platform::Collider>();
  moneyPerCycle = s.earningsTally / 40.0 * 5.0 + s.activeVisitorCount + 10;
  if (cashMarker) cashMarker->setActive(false);
}

void VendingMachine::update() {
  timer += time().deltaTime;
  if (timer <= cycleSeconds) return;
  const auto& s = game().state();
  // The timer is not reset here, so once the paying age is reached a cycle already full pays on
  // the next update.
  if (s.currentAge < kFirstPayingAge) return;
  moneyWaiting += moneyPerCycle * s.earningsBoost;
  isReady = true;
  if (collider) collider->setEnabled(true);
  if (cashMarker) cashMarker->setActive(true);
  timer = 0;
}

void VendingMachine::onTap() {
  auto& s = game().state();
  const CameraHandler* cam = CameraHandler::of(game());
  if (!isReady || s.panelOpen || (cam && cam->tapsBlocked)) return;
  if (animator) animator->play("Base Layer.YuceAgac");
  const double amount = moneyWaiting;
  Checkout(game()).grant(amount, Income::Counted);
  if (cashMarker) cashMarker->setActive(false);
  if (collider) collider->setEnabled(false);
  isReady = false;
  timer = 0;
  if (cashEffect) cashEffect->play();
  if (SoundManager* snd = game().sound()) snd->CashSound(SoundManager::cashEarnedClip);
  moneyWaiting = 0;
  // With a tally of 400 and 6 visitors this gives 80 + 6 + 10 = 96 per cycle, where start() gives
  // 50 + 6 + 10 = 66.
  moneyPerCycle = s.earningsTally / 10.0 * 2.0 + s.activeVisitorCount + 10;
  // The main screen shows the info line and runs the top bar's cash effect.
  game().events().publish(VendingCollected{amount});
}

}  // namespace bc
