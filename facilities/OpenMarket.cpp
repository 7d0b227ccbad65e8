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
  auto& s = game().state();
  if (s.panelOpen) co_return;
  if (!CameraHandler::tapAccepted(game()) || s.currentAge <= 1 || !marketPanel) co_return;
  marketPanel->setActive(true);
  CameraHandler::tapTaken(game());
  game().panels().open(marketPanel);
  if (SoundManager* snd = game().sound()) snd->EffectSound(SoundManager::clickClip);
  if (hintMarker) hintMarker->setActive(false);
}

}  // namespace bc
