#include "frontend/Instance.h"

#include <algorithm>
#include <cmath>

namespace bc::frontend {

Instance Instance::make(const Mat4& model, Rgb tint, float tintOn, float alpha, float glow,
                        const std::array<Rgb, 3>& palette) {
  Instance in{};
  std::copy(std::begin(model.m), std::end(model.m), in.model);
  // Normals go through the inverse transpose, so a squashed model still
  // lights by its surfaces: cofactors of the 3x3 (the determinant's scale
  // drops out, the shader normalises).
  const auto a = [&](int r, int c) { return model.at(r, c); };
  float cof[3][3];
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) {
      const int r1 = (r + 1) % 3, r2 = (r + 2) % 3, c1 = (c + 1) % 3, c2 = (c + 2) % 3;
      cof[r][c] = a(r1, c1) * a(r2, c2) - a(r1, c2) * a(r2, c1);
    }
  float det = a(0, 0) * cof[0][0] + a(0, 1) * cof[0][1] + a(0, 2) * cof[0][2];
  // A mirrored model keeps its normals pointing out.
  const float sign = det < 0 ? -1.0f : 1.0f;
  for (int c = 0; c < 3; ++c)
    for (int r = 0; r < 3; ++r) in.normal[c * 4 + r] = sign * cof[r][c];
  in.tint[0] = tint.r;
  in.tint[1] = tint.g;
  in.tint[2] = tint.b;
  in.tint[3] = tintOn;
  const auto put = [](float* to, Rgb c) {
    to[0] = c.r;
    to[1] = c.g;
    to[2] = c.b;
  };
  put(in.skin, palette[0]);
  put(in.hair, palette[1]);
  put(in.trousers, palette[2]);
  in.skin[3] = alpha;
  in.hair[3] = glow;
  return in;
}

}  // namespace bc::frontend
