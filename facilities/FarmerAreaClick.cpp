#include "facilities/FarmerAreaClick.h"

#include "core/SoundManager.h"
#include "ui/CameraHandler.h"

namespace bc {

void FarmerAreaClick::onTap() { startTask(tapSequence()); }

platform::Task FarmerAreaClick::tapSequence() {
  co_await platform::wait(0.05f);
  // The tutorial's field-tap blocker and its field step join here once the
  // tutorial exists.
  if (!CameraHandler::tapAccepted(game())) co_return;
  if (!game().panels().open(farmPanelObject)) co_return;
  farmPanelObject->setActive(true);
  if (SoundManager* snd = game().sound()) snd->EffectSound(SoundManager::clickClip);
  CameraHandler::tapTaken(game());
}

}  // namespace bc
