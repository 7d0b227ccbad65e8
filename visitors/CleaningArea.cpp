/*
 * Gathers money from cleaning jobs and pays it out on a tap. startJob adds to the waiting sum and
 * starts the machine, update stops it when the timer runs out, and tapped empties the sum into the
 * checkout.
 */
#include "visitors/CleaningArea.h"

#include "core/Checkout.h"
#include "core/SoundManager.h"
#include "platform/Animator.h"
#include "ui/CameraHandler.h"
#include "ui/InfoLineStack.h"
#include "ui/TopCanvas.h"

namespace bc {

void CleaningArea::start() { setWorking(false); }

void CleaningArea::setWorking(bool on) {
  if (machineAnimator) machineAnimator->setEnabled(on);
  if (cleaningParticles) cleaningParticles->setActive(on);
}

void CleaningArea::startJob() {
  const auto& s = game().state();
  // A tally of 1700 with 5 visitors adds 20 + 5 + 10 = 35.
  moneyWaiting += jobValue(s.earningsTally, s.activeVisitorCount);
  setWorking(true);
  // A job started while the machine runs gives it the full time again.
  timer = 0;
  if (cashMarker) cashMarker->setActive(true);
}

void CleaningArea::update() {
  timer += time().deltaTime;
  if (timer > kRunSeconds) {
    setWorking(false);
    timer = 0;
  }
}

void CleaningArea::onTap() { startTask(tapped()); }

platform::Task CleaningArea::tapped() {
  co_await platform::wait(0.05f);
  // Checked after the wait, so a second tap finds nothing left once the first has been paid.
  if (moneyWaiting <= 0 || !cashMarker || !cashMarker->activeSelf() || !CameraHandler::tapAccepted(game())) co_return;
  CameraHandler::tapTaken(game());
  if (clickAnimator) clickAnimator->play("Base Layer.TemizlikClickAnim");
  const double amount = moneyWaiting;
  moneyWaiting = 0;
  Checkout(game()).grant(amount, Income::Counted);
  cashMarker->setActive(false);
  InfoLineStack::showInfo(game(), InfoLineStack::moneyLine(game(), amount), 1);
  if (pickUpEffect) pickUpEffect->play();
  if (SoundManager* snd = game().sound()) snd->CashSound(SoundManager::cashEarnedClip);
  if (auto* top = game().findObjectOfType<TopCanvas>()) top->lightCashHighlight();
}

}  // namespace bc
