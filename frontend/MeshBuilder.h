#pragma once

#include <cstdint>
#include <vector>

#include "frontend/Mat4.h"
#include "platform/Vec.h"

namespace bc::frontend {

struct Rgb {
  float r = 1, g = 1, b = 1;
  static constexpr Rgb hex(std::uint32_t rgb) {
    return {static_cast<float>((rgb >> 16) & 0xff) / 255.0f, static_cast<float>((rgb >> 8) & 0xff) / 255.0f,
            static_cast<float>(rgb & 0xff) / 255.0f};
  }
  constexpr Rgb scaled(float k) const { return {r * k, g * k, b * k}; }
  static constexpr Rgb mix(Rgb a, Rgb b, float t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }
};

// One corner of a flat-shaded triangle. `tint` says how much of the object's
// own colour (a visitor's shirt, a car's paint) replaces the baked colour.
// `part` 1 to 3 takes its colour from the instance's palette instead of the
// baked one (a visitor's skin, hair and trousers), so one mesh serves every
// visitor; 0 keeps the baked colour.
struct MeshVertex {
  float px, py, pz;
  float nx, ny, nz;
  float r, g, b;
  float tint;
  float part;
};

// Builds low-poly geometry on the CPU: every face gets its own normal, which
// gives the faceted, friendly look. Parts are placed through a transform so
// a model can be assembled from boxes, prisms, cones and blobs.
class MeshBuilder {
 public:
  using Vec3 = platform::Vec3;

  void setTransform(const Mat4& m) { xf_ = m; }
  const Mat4& transform() const { return xf_; }
  // Colour and tint weight for the parts added next.
  void setColor(Rgb c, float tint = 0) {
    color_ = c;
    tint_ = tint;
  }
  // Palette slot (1 to 3) for the parts added next; 0 bakes the colour.
  void setPart(int part) { part_ = static_cast<float>(part); }

  void triangle(Vec3 a, Vec3 b, Vec3 c);
  void quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d);
  // Axis-aligned in the current transform, centred at c.
  void box(Vec3 c, Vec3 half);
  // A box whose top face is narrower than its bottom (roof caps, cabins).
  void taperedBox(Vec3 c, Vec3 halfBottom, Vec3 halfTop);
  // A prism standing on the y axis: `sides` faces around, radius rx by rz.
  void prism(Vec3 base, float rx, float rz, float height, int sides, float topScale = 1);
  // The same, lying along x (wheels, bales, logs).
  void prismX(Vec3 center, float radius, float length, int sides);
  void cone(Vec3 base, float radius, float height, int sides);
  // A faceted ellipsoid (an icosahedron split once).
  void blob(Vec3 c, Vec3 radii, int detail = 1);
  // A gable roof along x over the rectangle 2*half.x by 2*half.z at height y0.
  void gableRoof(Vec3 c, float halfX, float halfZ, float height, float overhang);
  // A flat four-pointed star in the x/y plane (sparkles).
  void star(Vec3 c, float radius, float thickness);

  const std::vector<MeshVertex>& vertices() const { return verts_; }
  std::vector<MeshVertex> take() { return std::move(verts_); }
  bool empty() const { return verts_.empty(); }

 private:
  void emit(Vec3 p, Vec3 n);

  Mat4 xf_;
  Rgb color_;
  float tint_ = 0;
  float part_ = 0;
  std::vector<MeshVertex> verts_;
};

}  // namespace bc::frontend
