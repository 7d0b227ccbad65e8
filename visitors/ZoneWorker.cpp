/*
 * Splits a worker's time by serving: while it is set, update() fills the service bar with frame
 * time, otherwise it shows the idle sign and counts towards the next feed throw. A full bar is
 * emptied and the speech sign hidden, but serving itself is left for its owner to clear.
 * fixedUpdate() reads the same bar value and the agent's velocity to choose between running,
 * talking and neither, so the bar drives the animation too.
 */
#include "visitors/ZoneWorker.h"

#include "platform/Animator.h"
#include "platform/Camera.h"
#include "platform/NavAgent.h"
#include "platform/ui/Slider.h"
#include "stations/AnimalStation.h"

namespace bc {

using platform::GameObject;

void ZoneWorker::start() {
  GameObject* zone = gameObject().parent();
  GameObject* stationObj = zone ? zone->parent() : nullptr;
  station = stationObj ? stationObj->getComponent<AnimalStation>() : nullptr;
  if (serviceBar) serviceBar->maxValue = 10;
  nav = gameObject().getComponent<platform::NavAgent>();
  if (idleSign) idleSign->setActive(false);
  feedDelay = engine().random().range(10.0f, 20.0f);
}

GameObject* ZoneWorker::speechSign() const { return gameObject().child(2); }

void ZoneWorker::faceCamera(GameObject* o) const {
  platform::Camera* cam = engine().mainCamera();
  if (!o || !cam) return;
  platform::Vec3 d = cam->gameObject().position() - o->position();
  d.y = 0;
  // With the height difference removed the object turns about the vertical axis alone. A camera
  // directly above leaves no direction to face, so the old rotation stays.
  if (d.sqrLength() > 1e-6f) o->setRotation(platform::Quat::lookRotation(d));
}

void ZoneWorker::update() {
  const float dt = time().deltaTime;
  if (serving) {
    if (!barReady) {
      if (serviceBar) {
        faceCamera(&serviceBar->gameObject());
        serviceBar->maxValue = station ? station->currentProcessSeconds() : 10;
        serviceBar->setValue(0);
      }
      barReady = true;
      if (idleSign) idleSign->setActive(false);
    }
    if (serviceBar) {
      serviceBar->setValue(serviceBar->value() + dt);
      if (serviceBar->value() >= serviceBar->maxValue) {
        serviceBar->setValue(0);
        barReady = false;
        if (GameObject* talk = speechSign()) talk->setActive(false);
      }
    }
    return;
  }
  GameObject* talk = speechSign();
  if ((!talk || !talk->activeSelf()) && idleSign && !idleSign->activeSelf()) {
    idleSign->setActive(true);
    faceCamera(idleSign);
  }
  feedTimer += dt;
  if (feedTimer > feedDelay && station && station->foodStock > 0 && !throwing) {
    throwing = true;
    if (feed) feed->setActive(true);
    if (animator) animator->setBool("yemat", true);
  }
  // Reached with or without food, so an empty station merely skips a turn. With a delay of 12 the
  // throw runs from 12 to 14 seconds, then the count starts again.
  if (feedTimer > feedDelay + 2) {
    throwing = false;
    if (feed) feed->setActive(false);
    if (animator) animator->setBool("yemat", false);
    feedTimer = 0;
  }
}

void ZoneWorker::fixedUpdate() {
  if (!animator) return;
  const float bar = serviceBar ? serviceBar->value() : 0;
  if (bar < 0.15f && !serving && nav && nav->velocity().length() > 0.1f) {
    animator->setBool("konusma", false);
    animator->setBool("kosma", true);
  } else {
    const bool talking = bar > 0.15f && serving;
    if (talking && serviceBar) faceCamera(&serviceBar->gameObject());
    animator->setBool("konusma", talking);
    animator->setBool("kosma", false);
  }
}

}  // namespace bc
