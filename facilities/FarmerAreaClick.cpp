#include "facilities/FarmerAreaClick.h"

#include "ui/CameraHandler.h"
#include "ui/SoundManager.h"

namespace bc {

void FarmerAreaClick::onTap() { startTask(tapSequence()); }

platform::Task FarmerAreaClick::tapSequence() {
  co_await platform::wait(0.05f);
  auto& s = game().state();
  if (s.PageAcildi) co_return;
  // The tutorial's field-tap blocker and its field step join here once the
  // tutorial exists.
  if (!CameraHandler::tapAccepted(game())) co_return;
  if (_FarmCanvasUi) _FarmCanvasUi->setActive(true);
  s.PageAcildi = true;
  if (SoundManager* snd = game().sound()) snd->RandomizeSfx(SoundManager::_click);
  CameraHandler::tapTaken(game());
}

}  // namespace bc
