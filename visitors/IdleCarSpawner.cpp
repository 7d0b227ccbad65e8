/*
 * Wakes pre-placed cars at random intervals and slides each to its exit, where it deactivates
 * itself and jumps back to its start. The spawner and the cars meet only in the active flag: one
 * sets it, the other clears it.
 */
#include "visitors/IdleCarSpawner.h"

#include <algorithm>

namespace bc {

using platform::Vec3;

void IdleCarSpawner::draw() {
  auto& rnd = engine().random();
  wakeInterval = rnd.range(1, 15);
  wakeCarIndex = rnd.range(1, static_cast<int>(idleCars.size()));
}

void IdleCarSpawner::start() { draw(); }

void IdleCarSpawner::update() {
  wakeTimer += time().deltaTime;
  if (wakeTimer <= static_cast<float>(wakeInterval)) return;
  wakeTimer = 0;
  draw();
  // With one car or none no index passes this check, so nothing is woken.
  if (wakeCarIndex >= 1 && static_cast<std::size_t>(wakeCarIndex) < idleCars.size())
    if (auto* car = idleCars[static_cast<std::size_t>(wakeCarIndex)]) car->setActive(true);
}

void IdleCar::update() {
  if (!exit) return;
  if (Vec3::distance(gameObject().position(), exit->position()) < 2) {
    gameObject().setActive(false);
    if (startPoint) gameObject().setPosition(startPoint->position());
  }
  // A share of the distance left, so the car slows as it nears: a 0.02 s frame covers 0.16 % of
  // it.
  const float f = std::clamp(time().deltaTime * 0.08f, 0.0f, 1.0f);
  gameObject().setPosition(Vec3::lerp(gameObject().position(), exit->position(), f));
}

}  // namespace bc
