#include "frontend/Frustum.h"

#include <algorithm>
#include <cmath>

namespace bc::frontend {

using platform::Vec3;

Bounds Bounds::transformed(const Mat4& m) const {
  const auto axis = [&](int c) {
    return std::sqrt(m.at(0, c) * m.at(0, c) + m.at(1, c) * m.at(1, c) + m.at(2, c) * m.at(2, c));
  };
  return {m.transformPoint(center), radius * std::max({axis(0), axis(1), axis(2)})};
}

Frustum::Frustum(const Mat4& vp) {
  // Each plane is the last row of the matrix plus or minus one of the others
  // (left, right, bottom, top, near, far).
  int i = 0;
  for (int row = 0; row < 3; ++row)
    for (float sign : {1.0f, -1.0f}) {
      Plane p{{vp.at(3, 0) + sign * vp.at(row, 0), vp.at(3, 1) + sign * vp.at(row, 1), vp.at(3, 2) + sign * vp.at(row, 2)},
              vp.at(3, 3) + sign * vp.at(row, 3)};
      const float len = p.n.length();
      if (len > 0) {
        p.n = p.n * (1 / len);
        p.d /= len;
      }
      planes_[static_cast<std::size_t>(i++)] = p;
    }
}

bool Frustum::intersects(const Bounds& b) const {
  for (const auto& p : planes_)
    if (p.n.dot(b.center) + p.d < -b.radius) return false;
  return true;
}

}  // namespace bc::frontend
