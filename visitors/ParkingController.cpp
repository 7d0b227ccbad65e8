/*
 * Times car arrivals and carries each one out as a coroutine that claims a space, waits, then
 * sends a pooled car to it. A space counts as free while it is tagged "Parkyeri", which
 * findFreeSpace() reads and arrival() clears or restores. The burst after a closed period starts
 * the same coroutine without looking at timer or spawned.
 */
#include "visitors/ParkingController.h"

#include <algorithm>

#include "visitors/AgentPlacement.h"
#include "visitors/Car.h"

namespace bc {

using platform::GameObject;

float ParkingController::computeArrivalIntervalCap(float advertisingLevel, float permanentAdvertising) {
  // A higher advertisingLevel lengthens the cap and permanentAdvertising shortens it: 80 and 20
  // give 24 - 3 = 21 s, while 200 and 0 give 60, cut to 30.
  return std::clamp(advertisingLevel * 0.3f - permanentAdvertising * 0.15f, 2.0f, 30.0f);
}

void ParkingController::start() {
  if (!carPool) carPool = engine().find("ArabaPool");
}

GameObject* ParkingController::findFreeSpace() {
  GameObject* best = nullptr;
  float bestD = 0;
  const platform::Vec3 entrance = entranceArea ? entranceArea->position() : platform::Vec3{};
  engine().forEachWithTag("Parkyeri", [&](GameObject* o) {
    const float d = (o->position() - entrance).sqrLength();
    // Squared distances order the spaces just as well, and on a tie the one visited first stays.
    if (!best || d < bestD) {
      best = o;
      bestD = d;
    }
  });
  lastFoundSpace = best;
  return best;
}

void ParkingController::update() {
  auto& s = game().state();
  // No car comes before the first station is bought.
  if (s.openedStationCount > 0) timer += time().deltaTime;
  // timer runs on until a car goes out in arrival(), so spawned is what keeps the following frames
  // from starting a second task.
  if (timer > arrivalInterval + 0.4f && !spawned) {
    freeSpaceSeen = engine().findWithTagFirst("Parkyeri");
    if (freeSpaceSeen) {
      startTask(arrival());
      const float t = computeArrivalIntervalCap(s.advertisingLevel, s.permanentAdvertising);
      arrivalIntervalCap = t;
      arrivalInterval = engine().random().range(t / 3.0f, t);
    } else {
      // A full interval passes after a space frees up.
      timer = 0;
    }
  }
}

platform::Task ParkingController::arrival() {
  spawned = true;
  GameObject* space = findFreeSpace();
  // The tag has to go before the wait below, since a burst arrival may search in that time.
  if (space) space->setTag("Untagged");
  nextSpace = space;
  auto& s = game().state();
  s.lastFreeParkingSpaces = s.ownedParkingSpaces - s.occupiedParkingSpaces;

  co_await platform::wait(0.6f);
  if (space) {
    GameObject* car = carPool ? carPool->child(0) : nullptr;
    if (!car) {
      // The pool is sized for every space; should it still run dry the
      // space goes back to free rather than staying reserved for no car.
      space->setTag("Parkyeri");
    } else {
      car->setName("car");
      car->setActive(true);
      if (auto* a = car->getComponent<Car>()) {
        a->parkingSpace = space;
        a->drivingToSpace = true;
        a->exitPoint = carExitPoint;
      }
      timer = 0;
      car->setParent(nullptr, true);
      if (carSpawnPoint) placeWithAgent(*car, carSpawnPoint->position());
      lastCarSent = car;
    }
  }

  co_await platform::wait(0.1f);
  space = nullptr;
  spawned = false;
}

void ParkingController::startArrivalBurst(std::int32_t closedPeriods) {
  if (closedPeriods < 1) closedPeriods = 1;
  // Cut down twice: 9 free spaces give 6, which over 4 periods is 1 car and over 7 none.
  const std::int32_t n = static_cast<std::int32_t>(game().state().lastFreeParkingSpaces * 0.7) / closedPeriods;
  if (n > 0) startTask(burst(n));
}

platform::Task ParkingController::burst(std::int32_t n) {
  for (std::int32_t i = 0; i < n; ++i) {
    startTask(arrival());
    co_await platform::wait(1.5f);
  }
}

}  // namespace bc
