/*
 * Brings the hint marker back on a timer and turns a tap into an open market panel through a short
 * delayed task.
 */
#include "facilities/OpenMarket.h"

#include "core/SoundManager.h"
#include "ui/CameraHandler.h"

namespace bc {

void OpenMarket::update() {
  timer += time().deltaTime;
  if (timer > kHintInterval) {
    if (hintMarker) hintMarker->setActive(true);
    timer = 0;
  }
}

void OpenMarket::onTap() { startTask(tapSequence()); }

platform::Task OpenMarket::tapSequence() {
  co_await platform::wait(0.05f);
  if (!CameraHandler::tapAccepted(game()) || game().state().currentAge <= 1) co_return;
  // Everything below waits for the panel to open, so a refused open leaves the tap untaken and the
  // hint showing.
  if (!game().panels().open(marketPanel)) co_return;
  marketPanel->setActive(true);
  CameraHandler::tapTaken(game());
  if (SoundManager* snd = game().sound()) snd->EffectSound(SoundManager::clickClip);
  if (hintMarker) hintMarker->setActive(false);
}

}  // namespace bc
