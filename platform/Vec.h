/*
 * Vector and rotation arithmetic on plain floats. Operations return new values except += and -=,
 * which change their left side. Rotations are unit quaternions that multiply into one another and
 * turn vectors through rotate(), while angles enter and leave in degrees.
 */
#pragma once

#include <cmath>

namespace bc::platform {

// Small value types for positions and directions. The world is y-up; the
// ground is the x/z plane.
struct Vec2 {
  float x = 0, y = 0;
  Vec2() = default;
  Vec2(float x_, float y_) : x(x_), y(y_) {}
  Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  Vec2 operator*(float s) const { return {x * s, y * s}; }
  bool operator==(const Vec2&) const = default;
  float length() const { return std::sqrt(x * x + y * y); }
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
  Vec3() = default;
  Vec3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
  Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  Vec3 operator-() const { return {-x, -y, -z}; }
  Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
  Vec3& operator+=(Vec3 o) { x += o.x; y += o.y; z += o.z; return *this; }
  Vec3& operator-=(Vec3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
  bool operator==(const Vec3&) const = default;
  Vec3 mul(Vec3 o) const { return {x * o.x, y * o.y, z * o.z}; }
  float dot(Vec3 o) const { return x * o.x + y * o.y + z * o.z; }
  Vec3 cross(Vec3 o) const { return {y * o.z - z * o.y, z * o.x - x * o.z, x * o.y - y * o.x}; }
  float length() const { return std::sqrt(dot(*this)); }
  float sqrLength() const { return dot(*this); }
  Vec3 normalized() const {
    float l = length();
    // A vector too short to have a usable direction gives zero instead of a division by almost
    // nothing.
    return l > 1e-9f ? *this / l : Vec3{};
  }
  static float distance(Vec3 a, Vec3 b) { return (a - b).length(); }
  static Vec3 lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
  static Vec3 moveTowards(Vec3 from, Vec3 to, float maxStep) {
    Vec3 d = to - from;
    float l = d.length();
    // Within reach the result is exactly `to`, with no overshoot: from x = 0 towards 10, a step of
    // 3 gives 3 and a step of 12 gives 10.
    if (l <= maxStep || l < 1e-9f) return to;
    return from + d * (maxStep / l);
  }
};

struct Quat {
  float x = 0, y = 0, z = 0, w = 1;
  Quat() = default;
  Quat(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
  bool operator==(const Quat&) const = default;

  // The right operand turns first: (a * b).rotate(v) equals a.rotate(b.rotate(v)), up to rounding.
  Quat operator*(Quat o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
            w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
  }
  // Holds only for a unit quaternion; 90 degrees about y takes +z to +x.
  Vec3 rotate(Vec3 v) const {
    Vec3 u{x, y, z};
    Vec3 t = u.cross(v) * 2.0f;
    return v + t * w + u.cross(t);
  }
  // The conjugate, which undoes the rotation only at unit length.
  Quat inverse() const { return {-x, -y, -z, w}; }

  // Euler angles in degrees, applied z, then x, then y (the usual game-engine order).
  static Quat euler(float xDeg, float yDeg, float zDeg);
  static Quat angleAxis(float deg, Vec3 axis);
  // Rotation whose forward (+z) points along dir, with y up.
  static Quat lookRotation(Vec3 dir);
  // Angles come back wrapped into 0 to 360, so a pitch of -30 reads 330.
  Vec3 eulerAngles() const;
};

}  // namespace bc::platform
