#include "facilities/FarmerAreaClick.h"

#include "ui/SoundManager.h"

namespace bc {

void FarmerAreaClick::onTap() { startTask(tapSequence()); }

platform::Task FarmerAreaClick::tapSequence() {
  co_await platform::wait(0.05f);
  auto& s = game().state();
  if (s.PageAcildi) co_return;
  // The camera's zone focus, busy mark and tap readiness, and the tutorial's
  // field-tap blocker and step, join here once they exist; the camera move to
  // the panel hooks in here too.
  if (_FarmCanvasUi) _FarmCanvasUi->setActive(true);
  s.PageAcildi = true;
  if (SoundManager* snd = game().sound()) snd->RandomizeSfx(SoundManager::_click);
}

}  // namespace bc
