#pragma once

#include "platform/Vec.h"

namespace bc::frontend {

// Column-major 4x4 matrix, as OpenGL reads it.
struct Mat4 {
  float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

  float& at(int row, int col) { return m[col * 4 + row]; }
  float at(int row, int col) const { return m[col * 4 + row]; }

  Mat4 operator*(const Mat4& o) const;
  platform::Vec3 transformPoint(platform::Vec3 p) const;
  platform::Vec3 transformDirection(platform::Vec3 d) const;

  static Mat4 translation(platform::Vec3 t);
  static Mat4 scale(platform::Vec3 s);
  static Mat4 rotation(platform::Quat q);
  static Mat4 rotationY(float degrees);
  static Mat4 trs(platform::Vec3 t, platform::Quat q, platform::Vec3 s);
  // The inverse of a rotation-and-translation (a camera's world transform).
  static Mat4 rigidInverse(platform::Vec3 t, platform::Quat q);
  // The game's cameras look along +z with y up; this maps that view space to
  // clip space so that the picture matches Camera::worldToScreenPoint.
  static Mat4 perspectiveForwardZ(float fovYDegrees, float aspect, float nearClip, float farClip);
};

}  // namespace bc::frontend
