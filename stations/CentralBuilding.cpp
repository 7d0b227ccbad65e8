/*
 * Opens and closes the purchase panel through two short delayed tasks, and reports to the tutorial
 * through onTutorialTap. A tap leads to openSequence(), which does its checks after the delay, so
 * the state at that moment counts. closeList() starts the closing animation and leaves hiding the
 * panel to closeSequence(). Both directions share closing_.
 */
#include "stations/CentralBuilding.h"

#include "core/TutorialLocks.h"
#include "core/SoundManager.h"
#include "platform/Animator.h"
#include "ui/CameraHandler.h"

namespace bc {

platform::GameObject* CentralBuilding::hint() const { return gameObject().child(0); }

void CentralBuilding::start() {
  const GameState& s = game().state();
  if (s.currentAge != 0 && s.openedStationCount == 0)
    if (platform::GameObject* h = hint()) h->setActive(true);
}

void CentralBuilding::update() {
  const GameState& s = game().state();
  if (!tutorialTold && s.money() > kTutorialMoney && s.openedStationCount == 1) {
    // Set before the callback, so the money report goes out once per object.
    tutorialTold = true;
    if (onTutorialTap) onTutorialTap();
  }
}

void CentralBuilding::onTap() { Open(); }

void CentralBuilding::Open() { startTask(openSequence()); }

platform::Task CentralBuilding::openSequence() {
  co_await platform::wait(0.05f);
  if (game().shared<TutorialLocks>().centralBuilding || !CameraHandler::tapAccepted(game()) || !buyPanel) co_return;
  // The panel manager can refuse; nothing has been changed up to here.
  if (!game().panels().open(buyPanel)) co_return;
  closing_ = false;
  buyPanel->setActive(true);
  if (auto* anim = buyPanel->getComponent<platform::Animator>()) anim->setBool("close", false);
  CameraHandler::tapTaken(game());
  if (SoundManager* snd = game().sound()) snd->EffectSound(SoundManager::clickClip);
  if (onTutorialTap) onTutorialTap();
  if (platform::GameObject* h = hint()) h->setActive(false);
}

void CentralBuilding::closeList() {
  // closing_ keeps a second call from starting another close during the 0.25 s wait.
  if (closing_ || !buyPanel || !buyPanel->activeInHierarchy()) return;
  closing_ = true;
  if (SoundManager* snd = game().sound()) snd->EffectSound(SoundManager::closeClip);
  if (auto* anim = buyPanel->getComponent<platform::Animator>()) anim->setBool("close", true);
  startTask(closeSequence());
}

platform::Task CentralBuilding::closeSequence() {
  co_await platform::wait(0.25f);
  closing_ = false;
  game().panels().close(buyPanel);
  if (buyPanel) buyPanel->setActive(false);
}

}  // namespace bc
