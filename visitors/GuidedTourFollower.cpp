#include "visitors/GuidedTourFollower.h"

#include <cmath>

#include "platform/NavAgent.h"

namespace bc {

using platform::GameObject;
using platform::Vec3;

void GuidedTourFollower::awake() {
  nav = gameObject().getComponent<platform::NavAgent>();
  // A party gathers where the guide waits for it.
  target = engine().find("BeklemeSalonu");
  gate = engine().find("Kapi");
  exit = engine().find("Cikis");
  auto& rnd = engine().random();
  if (nav) nav->setSpeed(rnd.range(1.7f, 2.1f));
  patience = rnd.range(20.0f, 45.0f);
}

void GuidedTourFollower::follow(GameObject& guide) {
  target = &guide;
  following = true;
}

void GuidedTourFollower::leaveTour() {
  following = false;
  finished = true;
  ready = false;
  headForExit();
}

void GuidedTourFollower::headForExit() {
  target = exit;
  gameObject().setTag("Untagged");
}

void GuidedTourFollower::update() {
  if (GameObject* t = target.get(); t && nav) {
    // A new plan only when the target moved: the guide walks all the time.
    const Vec3 p = t->position();
    if (Vec3::distance(p, lastDestination_) > 0.5f) {
      nav->setDestination(p);
      lastDestination_ = p;
    }
  }
  if (following) {
    if (!retagged_) {
      // Taken: no other guide, zone or desk looks at it now.
      gameObject().setTag("Untagged");
      if (nav) nav->setArrivalDistance(engine().random().range(0.4f, 1.2f));
      retagged_ = true;
    }
    return;
  }
  if (finished) return;
  boredTimer += time().deltaTime;
  if (boredTimer > patience) {
    finished = true;
    ready = false;
    headForExit();
  }
}

// The gate and the exit are crossed like triggers, checked at the fixed step.
void GuidedTourFollower::fixedUpdate() {
  const Vec3 me = gameObject().position();
  const auto throughGate = [&] {
    const Vec3 g = gate->position();
    return std::abs(me.x - g.x) < gateHalfWidth && std::abs(me.z - g.z) < kGateDepth;
  };
  if (!ready && !finished && gate && throughGate()) {
    ready = true;
    gameObject().setTag("Musteri");
    if (nav) nav->setArrivalDistance(engine().random().range(0.5f, 2.5f));
  }
  if (finished && exit && Vec3::distance(me, exit->position()) < kExitReach) engine().destroy(&gameObject());
}

}  // namespace bc
