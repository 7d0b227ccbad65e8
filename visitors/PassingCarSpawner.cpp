/*
 * Sends decorative cars down one of two lanes at random intervals. The spawner picks template,
 * lane and next interval together, then hands the car its end point; from there PassingCar moves
 * and destroys itself without the spawner. As spawnInterval starts at 0, the first car is due as
 * soon as any time has passed.
 */
#include "visitors/PassingCarSpawner.h"

namespace bc {

using platform::GameObject;
using platform::Vec3;

void PassingCarSpawner::start() {
  // Replaced at every spawn; drawn here so the fields are never stale.
  chosenTemplate = engine().random().range(1, 6);
  laneDirection = engine().random().range(1, 3);
}

void PassingCarSpawner::update() {
  spawnTimer += time().deltaTime;
  if (spawnTimer <= spawnInterval) return;
  auto& rnd = engine().random();
  chosenTemplate = rnd.range(1, 6);
  laneDirection = rnd.range(1, 3);
  spawnInterval = rnd.range(2.0f, 10.0f);
  // Reset before the template is instantiated, so a failed one waits out a new interval instead of
  // being retried every frame.
  spawnTimer = 0;
  GameObject* car = engine().resources().instantiate(engine(), carTemplates[static_cast<std::size_t>(chosenTemplate - 1)], &gameObject());
  if (!car) return;
  car->setLocalScale({1, 1, 1});
  auto* mover = car->getComponent<PassingCar>();
  if (!mover) mover = car->addComponent<PassingCar>();
  if (laneDirection == 1) {
    mover->endPoint = laneEnd1;
    car->setRotation(platform::Quat::euler(0, 180, 0));
    if (laneStart1) car->setPosition(laneStart1->position());
  } else {
    mover->endPoint = laneEnd2;
    car->setRotation(platform::Quat::euler(0, 0, 0));
    if (laneStart2) car->setPosition(laneStart2->position());
  }
  carsSent += 1;
}

void PassingCar::update() {
  if (!endPoint) return;
  const Vec3 end = endPoint->position();
  gameObject().setPosition(Vec3::moveTowards(gameObject().position(), end, 10.0f * time().deltaTime));
  // Gone within 5 units of the end, about half a second before reaching it at 10 units a second.
  if (Vec3::distance(gameObject().position(), end) < 5) engine().destroy(&gameObject());
}

}  // namespace bc
