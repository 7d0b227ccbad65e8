#pragma once

#include <array>

#include "frontend/Mat4.h"
#include "frontend/MeshBuilder.h"

namespace bc::frontend {

// What one drawn copy of a mesh needs, laid out as the shaders' uniform
// block of instances reads it (std140: eleven vec4s, see GlMesh).
struct Instance {
  float model[16];
  float normal[12];    // inverse transpose of the model's 3x3: three columns, each padded to four
  float tint[4];       // rgb, then how much of it the tinted parts take
  float skin[4];       // palette part 1, then the alpha
  float hair[4];       // palette part 2, then the glow
  float trousers[4];   // palette part 3, then nothing

  // The look of one object. `palette` colours the mesh parts 1 to 3.
  static Instance make(const Mat4& model, Rgb tint, float tintOn, float alpha, float glow,
                       const std::array<Rgb, 3>& palette = {});
};

}  // namespace bc::frontend
