/*
 * Converts between Euler angles, directions and quaternions, building its rotations from
 * angleAxis(), with degrees at the interface and radians inside.
 */
#include "platform/Vec.h"

#include <numbers>

namespace bc::platform {

namespace {
constexpr float kDeg2Rad = std::numbers::pi_v<float> / 180.0f;
constexpr float kRad2Deg = 180.0f / std::numbers::pi_v<float>;
}  // namespace

Quat Quat::angleAxis(float deg, Vec3 axis) {
  Vec3 a = axis.normalized();
  float h = deg * kDeg2Rad * 0.5f;
  float s = std::sin(h);
  return {a.x * s, a.y * s, a.z * s, std::cos(h)};
}

Quat Quat::euler(float xDeg, float yDeg, float zDeg) {
  return angleAxis(yDeg, {0, 1, 0}) * angleAxis(xDeg, {1, 0, 0}) * angleAxis(zDeg, {0, 0, 1});
}

Quat Quat::lookRotation(Vec3 dir) {
  Vec3 d = dir.normalized();
  if (d.sqrLength() < 1e-12f) return {};
  float yaw = std::atan2(d.x, d.z) * kRad2Deg;
  // Pitch is negated because a positive turn about x tips +z downwards; the clamp keeps a rounding
  // excess past 1 from making asin return NaN.
  float pitch = -std::asin(std::fmax(-1.0f, std::fmin(1.0f, d.y))) * kRad2Deg;
  return euler(pitch, yaw, 0);
}

Vec3 Quat::eulerAngles() const {
  // Inverse of euler(): y * x * z order.
  Vec3 f = rotate({0, 0, 1});
  Vec3 up = rotate({0, 1, 0});
  float pitch = -std::asin(std::fmax(-1.0f, std::fmin(1.0f, f.y)));
  float yaw = std::atan2(f.x, f.z);
  Quat noRoll = euler(pitch * kRad2Deg, yaw * kRad2Deg, 0);
  Vec3 up0 = noRoll.rotate({0, 1, 0});
  Vec3 right0 = noRoll.rotate({1, 0, 0});
  // Roll is the angle between the real up and the up of the same pose without roll; a positive
  // roll tips up towards -x, hence the minus.
  float roll = std::atan2(-up.dot(right0), up.dot(up0));
  auto wrap = [](float d) { return d < 0 ? d + 360.0f : d; };
  return {wrap(pitch * kRad2Deg), wrap(yaw * kRad2Deg), wrap(roll * kRad2Deg)};
}

}  // namespace bc::platform
