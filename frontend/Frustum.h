#pragma once

#include <array>

#include "frontend/Mat4.h"
#include "platform/Vec.h"

namespace bc::frontend {

// A sphere that holds a whole model, in the model's own frame or the world's.
struct Bounds {
  platform::Vec3 center;
  float radius = 0;

  // The sphere after `model` (rotation, translation and any scale, the
  // radius growing with the largest axis scale).
  Bounds transformed(const Mat4& model) const;
};

// The six planes of a camera's view volume, taken from its view-projection
// matrix (OpenGL clip space: -w <= x, y, z <= w).
class Frustum {
 public:
  explicit Frustum(const Mat4& viewProj);

  // False only when the sphere lies wholly outside one of the planes: a
  // model that pokes into the view is drawn.
  bool intersects(const Bounds& b) const;

 private:
  struct Plane {
    platform::Vec3 n;
    float d = 0;
  };
  std::array<Plane, 6> planes_;
};

}  // namespace bc::frontend
