/*
 * Moves its object toward the one at targetPath, and leaves it in place while that target is
 * missing, destroyed or inactive.
 */
#include "ui/CameraFollower.h"

#include <algorithm>

namespace bc {

void CameraFollower::update() {
  platform::GameObject* target = engine().findPath(targetPath);
  if (!target || target->destroyed() || !target->activeInHierarchy()) return;
  const float t = std::min(1.0f, 0.8f * time().deltaTime);
  gameObject().setPosition(platform::Vec3::lerp(gameObject().position(), target->position(), t));
}

}  // namespace bc
