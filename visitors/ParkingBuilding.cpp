/*
 * Runs three independent timers in one update, for the free-space text, the check for a full car
 * park and the lowering of the barrier. Taps go through a short task that can give up at two
 * points before anything opens.
 */
#include "visitors/ParkingBuilding.h"

#include "core/TutorialLocks.h"

#include <algorithm>
#include <string>

#include "core/SoundManager.h"
#include "ui/CameraHandler.h"
#include "visitors/ComplaintReportShared.h"

namespace bc {

void ParkingBuilding::update() {
  const float dt = time().deltaTime;
  auto& s = game().state();
  freeCountTimer += dt;
  fullCheckTimer += dt;
  if (freeCountTimer > 1) {
    // The counts may cross for a while: 10 owned and 12 occupied shows 0, not -2.
    if (freeSpacesText) freeSpacesText->text = std::to_string(std::clamp(s.ownedParkingSpaces - s.occupiedParkingSpaces, 0, 1000));
    freeCountTimer = 0;
  }
  if (fullCheckTimer > 60) {
    // Looked at about once a minute, so a car park that fills and empties between two checks goes
    // unreported.
    if (s.ownedParkingSpaces == s.occupiedParkingSpaces) {
      game().shared<ComplaintReportShared>().problemCode = 5;
      if (s.money() > 2000 && s.ownedParkingSpaces <= 14 && hintHand) hintHand->setActive(true);
    }
    fullCheckTimer = 0;
  }
  if (barrierRaised) {
    barrierTimer += dt;
    if (barrierTimer > 1) {
      barrierRaised = false;
      if (animator) animator->setBool("parkacil", false);
    }
  }
}

void ParkingBuilding::onTriggerEnter(platform::Collider&) {
  // Only the first car raises the barrier; later ones restart the second below, so it stays up
  // until just over 1 s after the last entry.
  if (!barrierRaised && animator) animator->setBool("parkacil", true);
  barrierRaised = true;
  barrierTimer = 0;
}

void ParkingBuilding::onTap() { startTask(tapped()); }

platform::Task ParkingBuilding::tapped() {
  co_await platform::wait(0.03f);
  // The parking building settles sooner than the other buildings.
  if (game().shared<TutorialLocks>().parking || !CameraHandler::tapAccepted(game(), 0.3f)) co_return;
  // The parking panel may be built after the building. Until a farm has one
  // the tap opens nothing and holds no later tap back.
  if (!parkingPanel) parkingPanel = engine().findPath(gameObject().root()->name() + "/ParkReklamCanvas");
  // Asked before the panel, camera or sound is touched, so a refusal leaves the hint hand showing
  // too.
  if (!game().panels().open(parkingPanel)) co_return;
  parkingPanel->setActive(true);
  if (CameraHandler* cam = CameraHandler::of(game()))
    cam->focusZone(panelCameraPoint ? panelCameraPoint->position() : gameObject().position());
  if (SoundManager* sm = game().sound()) sm->EffectSound(SoundManager::clickClip);
  CameraHandler::tapTaken(game());
  if (hintHand) hintHand->setActive(false);
}

}  // namespace bc
