/*
 * Opens and closes a buying panel when its building is tapped, and drives the tutorial hint and
 * callback around it. The shared PageAcildi flag is set while the panel is open, which keeps this
 * panel from opening over another page. Open and Kapat only start the work; the tasks they start
 * finish it after a short wait.
 */
#include "stations/MerkezUpgrades.h"

#include "platform/Animator.h"
#include "ui/SoundManager.h"

namespace bc {

platform::GameObject* MerkezUpgrades::hint() const { return gameObject().child(0); }

void MerkezUpgrades::start() {
  const GameState& s = game().state();
  if (s.AgeNumarasi != 0 && s.AcilanToplamBolge == 0)
    if (platform::GameObject* h = hint()) h->setActive(true);
}

void MerkezUpgrades::update() {
  const GameState& s = game().state();
  if (!tutorialTold && s.Para() > kTutorialPara && s.AcilanToplamBolge == 1) {
    // Set before the callback so that it is made from here only once.
    tutorialTold = true;
    if (onTutorialTap) onTutorialTap();
  }
}

void MerkezUpgrades::onTap() { Open(); }

void MerkezUpgrades::Open() { startTask(openSequence()); }

platform::Task MerkezUpgrades::openSequence() {
  co_await platform::wait(0.05f);
  // State is read after the pause, so of two quick taps the second finds PageAcildi already set
  // and stops.
  GameState& s = game().state();
  // The camera's zone focus, drag and tap readiness join this test once the
  // camera keeps them; the tutorial's block on the building likewise.
  if (s.PageAcildi || !_buyPanel) co_return;
  closing_ = false;
  _buyPanel->setActive(true);
  if (auto* anim = _buyPanel->getComponent<platform::Animator>()) anim->setBool("close", false);
  s.PageAcildi = true;
  if (SoundManager* snd = game().sound()) snd->RandomizeSfx(SoundManager::_click);
  if (onTutorialTap) onTutorialTap();
  if (platform::GameObject* h = hint()) h->setActive(false);
}

void MerkezUpgrades::Kapat() {
  if (closing_ || !_buyPanel || !_buyPanel->activeInHierarchy()) return;
  // Blocks repeated calls until closeSequence ends, so the sound and the task start once per
  // closing.
  closing_ = true;
  if (SoundManager* snd = game().sound()) snd->RandomizeSfx(SoundManager::close);
  if (auto* anim = _buyPanel->getComponent<platform::Animator>()) anim->setBool("close", true);
  startTask(closeSequence());
}

platform::Task MerkezUpgrades::closeSequence() {
  co_await platform::wait(0.25f);
  closing_ = false;
  // The page counts as open until the closing wait is over.
  game().state().PageAcildi = false;
  if (_buyPanel) _buyPanel->setActive(false);
}

}  // namespace bc
