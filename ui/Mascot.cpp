/*
 * Picks random points in a rectangle for the navigation agent on a timer, and sets the dance flag
 * from the agent's speed.
 */
#include "ui/Mascot.h"

#include "platform/Animator.h"
#include "platform/NavAgent.h"
#include "platform/Random.h"

namespace bc {

// Enabling the object gives it a destination at once instead of after a full 30 s wait.
void Mascot::onEnable() {
  timer = 0;
  pickDestination();
}

void Mascot::pickDestination() {
  auto* nav = gameObject().getComponent<platform::NavAgent>();
  if (!nav) return;
  platform::Random& r = game().random();
  const float x = r.range(minX, maxX);
  const float z = r.range(minZ, maxZ);
  nav->setDestination({x, kHeight, z});
}

void Mascot::update() {
  timer += time().deltaTime;
  if (timer >= kWanderSeconds) {
    timer = 0;
    pickDestination();
  }
}

void Mascot::lateUpdate() {
  const auto* nav = gameObject().getComponent<platform::NavAgent>();
  if (auto* anim = gameObject().getComponent<platform::Animator>(); anim && nav) {
    const platform::Vec3 v = nav->velocity();
    // Compares squares, so no root is needed: the limit is 0.02 * 0.02 = 0.0004.
    anim->setBool("dans", v.x * v.x + v.y * v.y + v.z * v.z <= kStandingSpeed * kStandingSpeed);
  }
}

}  // namespace bc
