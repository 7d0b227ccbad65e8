#include "facilities/OpenMarket.h"

#include "ui/CameraHandler.h"
#include "ui/SoundManager.h"

namespace bc {

void OpenMarket::update() {
  timer += time().deltaTime;
  if (timer > kIpucuAraligi) {
    if (_guideshow) _guideshow->setActive(true);
    timer = 0;
  }
}

void OpenMarket::onTap() { startTask(tapSequence()); }

platform::Task OpenMarket::tapSequence() {
  co_await platform::wait(0.05f);
  auto& s = game().state();
  if (s.PageAcildi) co_return;
  if (!CameraHandler::tapAccepted(game()) || s.AgeNumarasi <= 1 || !_marketAlani) co_return;
  _marketAlani->setActive(true);
  CameraHandler::tapTaken(game());
  s.PageAcildi = true;
  if (SoundManager* snd = game().sound()) snd->RandomizeSfx(SoundManager::_click);
  if (_guideshow) _guideshow->setActive(false);
}

}  // namespace bc
