#pragma once

#include <array>

#include "frontend/Mat4.h"
#include "frontend/MeshBuilder.h"

namespace bc::frontend {

// What one drawn copy of a mesh needs, laid out as the instanced vertex
// attributes read it (GlMesh::drawInstances).
struct Instance {
  float model[16];
  float normal[9];     // inverse transpose of the model's 3x3, column-major
  float tint[4];       // rgb, then how much of it the tinted parts take
  float skin[4];       // palette part 1, then the alpha
  float hair[4];       // palette part 2, then the glow
  float trousers[3];   // palette part 3

  // The look of one object. `palette` colours the mesh parts 1 to 3.
  static Instance make(const Mat4& model, Rgb tint, float tintOn, float alpha, float glow,
                       const std::array<Rgb, 3>& palette = {});
};

}  // namespace bc::frontend
