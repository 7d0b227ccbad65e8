/*
 * Converts between screen pixels and world space through normalized coordinates that run from -1
 * to 1 across the screen, for perspective and orthographic cameras; worldToScreenPoint reverses
 * screenPointToRay, so the two must change together.
 */
#include "platform/Camera.h"

#include <cmath>
#include <numbers>

#include "platform/Engine.h"

namespace bc::platform {

Ray Camera::screenPointToRay(Vec2 screen) const {
  const auto& s = engine().screen();
  const float w = static_cast<float>(s.width), h = static_cast<float>(s.height);
  // On an 800x600 screen, pixel (600, 150) gives nx = 0.5 and ny = 0.5.
  const float nx = (screen.x / w) * 2 - 1;   // -1 left .. 1 right
  const float ny = 1 - (screen.y / h) * 2;   // -1 bottom .. 1 top
  const Quat rot = gameObject().rotation();
  const Vec3 pos = gameObject().position();
  if (orthographic) {
    Vec3 offset{nx * orthographicSize * s.aspect(), ny * orthographicSize, 0};
    return {pos + rot.rotate(offset), rot.rotate({0, 0, 1})};
  }
  // Dividing by 360 halves the angle and turns it into radians: 60 degrees gives about 0.577.
  const float t = std::tan(fieldOfView * std::numbers::pi_v<float> / 360.0f);
  Vec3 dirLocal{nx * t * s.aspect(), ny * t, 1};
  return {pos, rot.rotate(dirLocal).normalized()};
}

std::optional<Vec3> Camera::screenPointToGround(Vec2 screen, float groundY) const {
  Ray r = screenPointToRay(screen);
  if (std::fabs(r.direction.y) < 1e-6f) return std::nullopt;
  // From height 10 with direction.y -0.5 and ground 0, t is 20; a negative t means the ground lies
  // behind.
  float t = (groundY - r.origin.y) / r.direction.y;
  if (t < 0) return std::nullopt;
  return r.origin + r.direction * t;
}

Vec3 Camera::worldToScreenPoint(Vec3 world) const {
  const auto& s = engine().screen();
  const Vec3 local = gameObject().rotation().inverse().rotate(world - gameObject().position());
  const float w = static_cast<float>(s.width), h = static_cast<float>(s.height);
  float nx, ny;
  if (orthographic) {
    nx = local.x / (orthographicSize * s.aspect());
    ny = local.y / orthographicSize;
  } else {
    const float t = std::tan(fieldOfView * std::numbers::pi_v<float> / 360.0f);
    // Keeps the division finite at or behind the camera; the returned z is unclamped, so callers
    // can tell.
    const float z = local.z > 1e-6f ? local.z : 1e-6f;
    nx = local.x / (z * t * s.aspect());
    ny = local.y / (z * t);
  }
  return {(nx + 1) * 0.5f * w, (1 - ny) * 0.5f * h, local.z};
}

}  // namespace bc::platform
