/*
 * Counts time in update() and, past the interval, moves the crystal to a random point, sets its
 * worth and opens it for a tap. The clock also runs while a crystal lies there, so an untouched
 * one moves and gets a new worth each interval. onTap() pays out and closes it again.
 */
#include "facilities/CrystalPickup.h"

#include "core/Checkout.h"
#include "core/Lang.h"
#include "core/SaveKeys.h"
#include "core/SoundManager.h"
#include "facilities/SeasideSpawn.h"
#include "platform/Animator.h"
#include "platform/Collider.h"
#include "platform/SaveStore.h"
#include "ui/CameraHandler.h"
#include "ui/CanvasEffects.h"
#include "ui/InfoLineStack.h"

namespace bc {

void CrystalPickup::start() {
  if (!collider) collider = gameObject().getComponent<platform::Collider>();
  if (collider) collider->setEnabled(false);
  if (marker) marker->setActive(false);
}

void CrystalPickup::update() {
  timer += time().deltaTime;
  if (timer <= kInterval) return;
  if (spawnArea) gameObject().setPosition(SeasideSpawn::randomPoint(game().random(), *spawnArea));
  if (marker) marker->setActive(true);
  if (collider) collider->setEnabled(true);
  ready = true;
  crystal = game().random().range(1, 4);
  timer = 0;
}

void CrystalPickup::onTap() {
  Game& g = game();
  if (!ready || !CameraHandler::tapAccepted(g)) return;
  CameraHandler::tapTaken(g);
  const std::int32_t amount = crystal;
  // The pickup count is raised and written inside the grant, not after it.
  Checkout(g).grantCrystals(amount, [&] {
    g.state().collectiblesPickedUp += 1;
    g.save().saveInt(keys::collectiblesPickedUp, g.state().collectiblesPickedUp);
  });
  if (marker) marker->setActive(false);
  if (collider) collider->setEnabled(false);
  ready = false;
  // The next crystal comes a full 90 s after the tap, not after the last spawn.
  timer = 0;
  CanvasEffects::launchCrystalEffect(g);
  InfoLineStack::showInfo(g, std::to_string(amount) + " " + g.lang().Get("infoboxcrystal"), 3);
  if (effect) effect->play();
  if (SoundManager* snd = g.sound()) snd->EffectSound(SoundManager::crystalCollectClip);
}

}  // namespace bc
