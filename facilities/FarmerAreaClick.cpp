/*
 * Waits 0.05 seconds after a tap, then opens the farm panel unless the field lock, the camera
 * check or the panel manager refuses; the tap is marked as taken only once the panel is open.
 */
#include "facilities/FarmerAreaClick.h"

#include "core/TutorialLocks.h"
#include "core/SoundManager.h"
#include "ui/CameraHandler.h"

namespace bc {

void FarmerAreaClick::onTap() { startTask(tapSequence()); }

platform::Task FarmerAreaClick::tapSequence() {
  co_await platform::wait(0.05f);
  if (game().shared<TutorialLocks>().field || !CameraHandler::tapAccepted(game())) co_return;
  if (!game().panels().open(farmPanelObject)) co_return;
  farmPanelObject->setActive(true);
  if (SoundManager* snd = game().sound()) snd->EffectSound(SoundManager::clickClip);
  CameraHandler::tapTaken(game());
}

}  // namespace bc
