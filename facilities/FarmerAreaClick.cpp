#include "facilities/FarmerAreaClick.h"

#include "core/GameEvents.h"
#include "ui/CameraHandler.h"
#include "core/SoundManager.h"

namespace bc {

void FarmerAreaClick::onTap() { startTask(tapSequence()); }

platform::Task FarmerAreaClick::tapSequence() {
  co_await platform::wait(0.05f);
  auto& s = game().state();
  if (s.panelOpen) co_return;
  // The tutorial's field-tap blocker and its field step join here once the
  // tutorial exists.
  if (!CameraHandler::tapAccepted(game())) co_return;
  if (farmPanelObject) farmPanelObject->setActive(true);
  s.panelOpen = true;
  if (farmPanelObject) game().events().publish(PanelOpened{farmPanelObject->name()});
  if (SoundManager* snd = game().sound()) snd->EffectSound(SoundManager::clickClip);
  CameraHandler::tapTaken(game());
}

}  // namespace bc
