/*
 * Cycles a tappable cash bundle on one timer. update() moves it, prices it from the current
 * earnings tally and arms it; onTap() pays that stored price and disarms it until the next
 * interval.
 */
#include "facilities/CashPickup.h"

#include "core/Checkout.h"
#include "core/SoundManager.h"
#include "facilities/SeasideSpawn.h"
#include "platform/Animator.h"
#include "platform/Collider.h"
#include "ui/CameraHandler.h"
#include "ui/CanvasEffects.h"
#include "ui/InfoLineStack.h"

namespace bc {

// A tally of 40000 gives 10000 + 12500 = 22500.
double CashPickup::amountFor(double earningsTally) { return earningsTally / 40.0 * 10.0 + 12500.0; }

void CashPickup::start() {
  if (!collider) collider = gameObject().getComponent<platform::Collider>();
  if (collider) collider->setEnabled(false);
  if (marker) marker->setActive(false);
}

void CashPickup::update() {
  timer += time().deltaTime;
  // The timer also runs while a bundle is waiting, so an untouched one is moved and priced afresh;
  // amounts do not add up.
  if (timer <= kInterval) return;
  if (spawnArea) gameObject().setPosition(SeasideSpawn::randomPoint(game().random(), *spawnArea));
  if (marker) marker->setActive(true);
  if (collider) collider->setEnabled(true);
  ready = true;
  cash = amountFor(game().state().earningsTally);
  timer = 0;
}

void CashPickup::onTap() {
  Game& g = game();
  if (!ready || !CameraHandler::tapAccepted(g)) return;
  CameraHandler::tapTaken(g);
  const double amount = cash;
  Checkout(g).grant(amount, Income::NotCounted);
  if (marker) marker->setActive(false);
  if (collider) collider->setEnabled(false);
  // Clearing ready stops a second tap from paying again, and the timer restarts so the next bundle
  // is a full interval away.
  ready = false;
  timer = 0;
  CanvasEffects::launchCashEffect(g);
  InfoLineStack::showInfo(g, InfoLineStack::moneyLine(g, amount), 1);
  if (effect) effect->play();
  if (SoundManager* snd = g.sound()) snd->CashSound(SoundManager::cashEarnedClip);
}

}  // namespace bc
