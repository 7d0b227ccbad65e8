/*
 * Moves an object at constant speed towards the current point of a closed loop, turning it along
 * its horizontal direction.
 */
#include "frontend/ShowcaseWalker.h"

#include <cmath>

#include "platform/GameObject.h"

namespace bc::frontend {

using platform::Vec3;

void ShowcaseWalker::update() {
  if (points.empty()) return;
  platform::GameObject& o = gameObject();
  const Vec3 at = o.position();
  const Vec3 target = points[next % points.size()];
  const Vec3 to = target - at;
  const float step = speed * time().deltaTime;
  // Arrival uses up the whole update: the object lands exactly on the point and sets off again in
  // the next one.
  if (to.length() <= step) {
    o.setPosition(target);
    next = (next + 1) % points.size();
    return;
  }
  const Vec3 dir = to.normalized();
  o.setPosition(at + dir * step);
  o.setRotation(platform::Quat::lookRotation({dir.x, 0, dir.z}));
}

}  // namespace bc::frontend
