/*
 * Builds and combines the matrices that place models in the world and carry world points into clip
 * space. Vectors are columns, so in a product the right-hand matrix acts first: trs() scales, then
 * rotates, then translates. The factories start from the identity that a new Mat4 holds and
 * overwrite just the cells they need.
 */
#include "frontend/Mat4.h"

#include <cmath>
#include <numbers>

namespace bc::frontend {

using platform::Quat;
using platform::Vec3;

Mat4 Mat4::operator*(const Mat4& o) const {
  Mat4 r;
  for (int c = 0; c < 4; ++c)
    for (int row = 0; row < 4; ++row) {
      float s = 0;
      for (int k = 0; k < 4; ++k) s += at(row, k) * o.at(k, c);
      r.at(row, c) = s;
    }
  return r;
}

Vec3 Mat4::transformPoint(Vec3 p) const {
  return {at(0, 0) * p.x + at(0, 1) * p.y + at(0, 2) * p.z + at(0, 3),
          at(1, 0) * p.x + at(1, 1) * p.y + at(1, 2) * p.z + at(1, 3),
          at(2, 0) * p.x + at(2, 1) * p.y + at(2, 2) * p.z + at(2, 3)};
}

Vec3 Mat4::transformDirection(Vec3 d) const {
  return {at(0, 0) * d.x + at(0, 1) * d.y + at(0, 2) * d.z, at(1, 0) * d.x + at(1, 1) * d.y + at(1, 2) * d.z,
          at(2, 0) * d.x + at(2, 1) * d.y + at(2, 2) * d.z};
}

Mat4 Mat4::translation(Vec3 t) {
  Mat4 r;
  r.at(0, 3) = t.x;
  r.at(1, 3) = t.y;
  r.at(2, 3) = t.z;
  return r;
}

Mat4 Mat4::scale(Vec3 s) {
  Mat4 r;
  r.at(0, 0) = s.x;
  r.at(1, 1) = s.y;
  r.at(2, 2) = s.z;
  return r;
}

Mat4 Mat4::rotation(Quat q) {
  Mat4 r;
  const Vec3 x = q.rotate({1, 0, 0}), y = q.rotate({0, 1, 0}), z = q.rotate({0, 0, 1});
  r.at(0, 0) = x.x;
  r.at(1, 0) = x.y;
  r.at(2, 0) = x.z;
  r.at(0, 1) = y.x;
  r.at(1, 1) = y.y;
  r.at(2, 1) = y.z;
  r.at(0, 2) = z.x;
  r.at(1, 2) = z.y;
  r.at(2, 2) = z.z;
  return r;
}

Mat4 Mat4::rotationY(float degrees) { return rotation(Quat::angleAxis(degrees, {0, 1, 0})); }

Mat4 Mat4::trs(Vec3 t, Quat q, Vec3 s) { return translation(t) * rotation(q) * scale(s); }

Mat4 Mat4::rigidInverse(Vec3 t, Quat q) {
  const Quat inv = q.inverse();
  // Undoes the translation first and the rotation second, the reverse of how the transform was
  // built.
  return rotation(inv) * translation(-t);
}

Mat4 Mat4::perspectiveForwardZ(float fovYDegrees, float aspect, float nearClip, float farClip) {
  // Dividing by 360 halves the angle and turns it into radians: 60 degrees gives tan 30 and f of
  // about 1.732.
  const float f = 1.0f / std::tan(fovYDegrees * std::numbers::pi_v<float> / 360.0f);
  Mat4 r;
  // The identity's ones must go, above all m[15]: with row 3 set below, w becomes the view depth
  // z.
  r.m[0] = r.m[5] = r.m[10] = r.m[15] = 0;
  r.at(0, 0) = f / aspect;
  r.at(1, 1) = f;
  // With the next line this maps nearClip to -1 and farClip to +1 after the divide by w, so the
  // two must differ.
  r.at(2, 2) = (farClip + nearClip) / (farClip - nearClip);
  r.at(2, 3) = -2 * farClip * nearClip / (farClip - nearClip);
  r.at(3, 2) = 1;
  return r;
}

}  // namespace bc::frontend
