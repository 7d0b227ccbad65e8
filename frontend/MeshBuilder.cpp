/*
 * Turns simple solids into a flat list of coloured triangles, three vertices each with no index
 * sharing. Every shape breaks down into triangle(), which applies the current transform, works out
 * one face normal and appends the corners with the current colour, tint and part. Those settings
 * are read at the moment a shape is added, so they have to be set before it and stay in force for
 * later ones.
 */
#include "frontend/MeshBuilder.h"

#include <array>
#include <cmath>
#include <numbers>

namespace bc::frontend {

using platform::Vec3;

namespace {
constexpr float kPi = std::numbers::pi_v<float>;
}

void MeshBuilder::emit(Vec3 p, Vec3 n) {
  // The values fill MeshVertex by position, so their order must follow its fields.
  verts_.push_back({p.x, p.y, p.z, n.x, n.y, n.z, color_.r, color_.g, color_.b, tint_, part_});
}

void MeshBuilder::triangle(Vec3 a, Vec3 b, Vec3 c) {
  const Vec3 wa = xf_.transformPoint(a), wb = xf_.transformPoint(b), wc = xf_.transformPoint(c);
  // The normal is taken after the transform, so uneven scaling needs no separate normal matrix.
  // Corner order decides its direction, and a mirroring transform would turn it inward.
  Vec3 n = (wb - wa).cross(wc - wa).normalized();
  // Nothing is emitted for a collapsed triangle, so the vertex count stays a multiple of three.
  if (n.sqrLength() == 0) return;  // degenerate
  emit(wa, n);
  emit(wb, n);
  emit(wc, n);
}

void MeshBuilder::quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
  // Both halves share the diagonal from a to c. Corners that are not in one plane give two normals
  // and a visible crease along it.
  triangle(a, b, c);
  triangle(a, c, d);
}

void MeshBuilder::box(Vec3 c, Vec3 h) { taperedBox(c, h, h); }

void MeshBuilder::taperedBox(Vec3 c, Vec3 hb, Vec3 ht) {
  // Bottom corners at y - hb.y, top corners at y + hb.y with the top's extents.
  const float y0 = c.y - hb.y, y1 = c.y + hb.y;
  const Vec3 b0{c.x - hb.x, y0, c.z - hb.z}, b1{c.x + hb.x, y0, c.z - hb.z}, b2{c.x + hb.x, y0, c.z + hb.z},
      b3{c.x - hb.x, y0, c.z + hb.z};
  const Vec3 t0{c.x - ht.x, y1, c.z - ht.z}, t1{c.x + ht.x, y1, c.z - ht.z}, t2{c.x + ht.x, y1, c.z + ht.z},
      t3{c.x - ht.x, y1, c.z + ht.z};
  // Outward winding seen from outside (counter-clockwise, y up, right-handed cross).
  quad(t0, t3, t2, t1);  // top
  quad(b0, b1, b2, b3);  // bottom
  quad(b0, t0, t1, b1);  // -z
  quad(b2, t2, t3, b3);  // +z
  quad(b3, t3, t0, b0);  // -x
  quad(b1, t1, t2, b2);  // +x
}

void MeshBuilder::prism(Vec3 base, float rx, float rz, float height, int sides, float topScale) {
  const Vec3 top = base + Vec3{0, height, 0};
  for (int i = 0; i < sides; ++i) {
    const float a0 = 2 * kPi * static_cast<float>(i) / static_cast<float>(sides);
    const float a1 = 2 * kPi * static_cast<float>(i + 1) / static_cast<float>(sides);
    const Vec3 d0{std::cos(a0) * rx, 0, std::sin(a0) * rz}, d1{std::cos(a1) * rx, 0, std::sin(a1) * rz};
    // A topScale of 0 brings q0 and q1 together at the top centre. The top cap and one half of
    // each side then collapse and are dropped by triangle(), leaving a pointed shape.
    const Vec3 p0 = base + d0, p1 = base + d1, q0 = top + d0 * topScale, q1 = top + d1 * topScale;
    quad(p0, q0, q1, p1);
    triangle(top, q1, q0);
    triangle(base, p0, p1);
  }
}

void MeshBuilder::prismX(Vec3 c, float radius, float length, int sides) {
  const float hx = length / 2;
  for (int i = 0; i < sides; ++i) {
    const float a0 = 2 * kPi * static_cast<float>(i) / static_cast<float>(sides);
    const float a1 = 2 * kPi * static_cast<float>(i + 1) / static_cast<float>(sides);
    // The circle lies in the y/z plane here, which is why the corner order differs from prism()
    // while the normals still point outward.
    const Vec3 d0{0, std::cos(a0) * radius, std::sin(a0) * radius}, d1{0, std::cos(a1) * radius, std::sin(a1) * radius};
    const Vec3 l{c.x - hx, c.y, c.z}, r{c.x + hx, c.y, c.z};
    quad(l + d0, l + d1, r + d1, r + d0);
    triangle(l, l + d1, l + d0);
    triangle(r, r + d0, r + d1);
  }
}

void MeshBuilder::cone(Vec3 base, float radius, float height, int sides) {
  const Vec3 tip = base + Vec3{0, height, 0};
  for (int i = 0; i < sides; ++i) {
    const float a0 = 2 * kPi * static_cast<float>(i) / static_cast<float>(sides);
    const float a1 = 2 * kPi * static_cast<float>(i + 1) / static_cast<float>(sides);
    const Vec3 p0 = base + Vec3{std::cos(a0) * radius, 0, std::sin(a0) * radius};
    const Vec3 p1 = base + Vec3{std::cos(a1) * radius, 0, std::sin(a1) * radius};
    triangle(tip, p1, p0);
    triangle(base, p0, p1);
  }
}

void MeshBuilder::blob(Vec3 c, Vec3 radii, int detail) {
  // The golden ratio places twelve corners of a regular icosahedron, which are then pulled onto
  // the unit sphere.
  const float t = (1 + std::sqrt(5.0f)) / 2;
  std::vector<Vec3> v = {{-1, t, 0}, {1, t, 0}, {-1, -t, 0}, {1, -t, 0}, {0, -1, t}, {0, 1, t},
                         {0, -1, -t}, {0, 1, -t}, {t, 0, -1}, {t, 0, 1}, {-t, 0, -1}, {-t, 0, 1}};
  for (auto& p : v) p = p.normalized();
  struct Tri {
    Vec3 a, b, c;
  };
  std::vector<Tri> tris;
  const std::array<std::array<int, 3>, 20> faces = {{{0, 11, 5}, {0, 5, 1}, {0, 1, 7}, {0, 7, 10}, {0, 10, 11},
                                                     {1, 5, 9}, {5, 11, 4}, {11, 10, 2}, {10, 7, 6}, {7, 1, 8},
                                                     {3, 9, 4}, {3, 4, 2}, {3, 2, 6}, {3, 6, 8}, {3, 8, 9},
                                                     {4, 9, 5}, {2, 4, 11}, {6, 2, 10}, {8, 6, 7}, {9, 8, 1}}};
  for (auto& f : faces) tris.push_back({v[f[0]], v[f[1]], v[f[2]]});
  // Each pass cuts a triangle into four through its edge midpoints, pushed back out to the sphere.
  // One pass turns 20 faces into 80, or 240 vertices, and every further pass multiplies that by
  // four.
  for (int d = 0; d < detail; ++d) {
    std::vector<Tri> next;
    for (auto& tr : tris) {
      const Vec3 ab = (tr.a + tr.b).normalized(), bc = (tr.b + tr.c).normalized(), ca = (tr.c + tr.a).normalized();
      next.push_back({tr.a, ab, ca});
      next.push_back({tr.b, bc, ab});
      next.push_back({tr.c, ca, bc});
      next.push_back({ab, bc, ca});
    }
    tris.swap(next);
  }
  // The radii are applied after the splitting, because normalizing the midpoints is right just for
  // a unit sphere.
  for (auto& tr : tris) triangle(c + tr.a.mul(radii), c + tr.b.mul(radii), c + tr.c.mul(radii));
}

void MeshBuilder::gableRoof(Vec3 c, float hx, float hz, float height, float overhang) {
  const float x0 = c.x - hx - overhang, x1 = c.x + hx + overhang;
  const float z0 = c.z - hz - overhang, z1 = c.z + hz + overhang;
  const float y0 = c.y, y1 = c.y + height;
  const Vec3 a{x0, y0, z0}, b{x1, y0, z0}, cc{x1, y0, z1}, d{x0, y0, z1};
  const Vec3 r0{x0, y1, c.z}, r1{x1, y1, c.z};
  quad(a, r0, r1, b);   // front slope (-z)
  quad(cc, r1, r0, d);  // back slope (+z)
  quad(a, b, cc, d);    // underside
  // Gable ends sit on the walls, not the overhang.
  const float ex0 = c.x - hx, ex1 = c.x + hx;
  // The gable's peak is lowered so its edges run parallel to the roof slopes. With hz 2, overhang
  // 0.5 and height 2.5 the drop is 0.5, so the peak stands 2 above the eaves and both slopes rise
  // 1 per unit.
  triangle({ex0, y0, c.z - hz}, {ex0, y0, c.z + hz}, {ex0, y1 - overhang * height / (hz + overhang), c.z});
  triangle({ex1, y0, c.z + hz}, {ex1, y0, c.z - hz}, {ex1, y1 - overhang * height / (hz + overhang), c.z});
}

void MeshBuilder::star(Vec3 c, float radius, float thickness) {
  const float inner = radius * 0.35f;
  for (int i = 0; i < 8; ++i) {
    const float a0 = kPi * static_cast<float>(i) / 4, a1 = kPi * static_cast<float>(i + 1) / 4;
    // Even steps start at a point and odd ones at a notch, 45 degrees apart, so each step begins
    // where the last ended: step 0 runs from radius to inner, step 1 from inner back to radius.
    const float r0 = i % 2 == 0 ? radius : inner, r1 = i % 2 == 0 ? inner : radius;
    const Vec3 p0 = c + Vec3{std::cos(a0) * r0, std::sin(a0) * r0, 0};
    const Vec3 p1 = c + Vec3{std::cos(a1) * r1, std::sin(a1) * r1, 0};
    triangle(c + Vec3{0, 0, -thickness}, p0, p1);
    triangle(c + Vec3{0, 0, thickness}, p1, p0);
  }
}

}  // namespace bc::frontend
