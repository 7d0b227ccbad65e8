#pragma once

#include <optional>

#include "platform/Collider.h"
#include "platform/Component.h"
#include "platform/Vec.h"

namespace bc::platform {

// A perspective camera looking along its object's forward axis.
class Camera : public Component {
  BC_COMPONENT(Camera)
 public:
  float fieldOfView = 60;  // vertical, degrees
  float nearClip = 0.3f;
  float farClip = 1000;
  bool orthographic = false;
  float orthographicSize = 10;

  // Screen pixels (origin top-left) to a world ray.
  Ray screenPointToRay(Vec2 screen) const;
  // Where a screen point meets the ground plane y = groundY.
  std::optional<Vec3> screenPointToGround(Vec2 screen, float groundY = 0) const;
  // World point to screen pixels; z is the depth in front of the camera.
  Vec3 worldToScreenPoint(Vec3 world) const;
};

}  // namespace bc::platform
