#include "visitors/ParkingBuilding.h"

#include <algorithm>
#include <string>

#include "core/GameEvents.h"
#include "core/SoundManager.h"
#include "visitors/ComplaintReportShared.h"

namespace bc {

void ParkingBuilding::update() {
  const float dt = time().deltaTime;
  auto& s = game().state();
  freeCountTimer += dt;
  fullCheckTimer += dt;
  if (freeCountTimer > 1) {
    if (freeSpacesText) freeSpacesText->text = std::to_string(std::clamp(s.ownedParkingSpaces - s.occupiedParkingSpaces, 0, 1000));
    freeCountTimer = 0;
  }
  if (fullCheckTimer > 60) {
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
  if (!barrierRaised && animator) animator->setBool("parkacil", true);
  barrierRaised = true;
  barrierTimer = 0;
}

void ParkingBuilding::onTap() { startTask(tapped()); }

platform::Task ParkingBuilding::tapped() {
  co_await platform::wait(0.03f);
  auto& s = game().state();
  // The camera's busy state and tap-ready freeCountTimer, the zone-tapped mark and
  // the tutorial's parking filter hook in here once those exist.
  if (s.panelOpen) co_return;
  // The parking panel may be built after the building.
  if (!parkingPanel) parkingPanel = engine().findPath(gameObject().root()->name() + "/ParkReklamCanvas");
  if (parkingPanel) parkingPanel->setActive(true);
  // The camera's glide to panelCameraPoint hooks in here.
  s.panelOpen = true;
  if (parkingPanel) game().events().publish(PanelOpened{parkingPanel->name()});
  if (SoundManager* sm = game().sound()) sm->EffectSound("_click");
  if (hintHand) hintHand->setActive(false);
}

}  // namespace bc
