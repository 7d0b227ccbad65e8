/*
 * Copies a triangle list into a static GL buffer once, then draws it many times by instancing. The
 * constructor records the vertex layout in a vertex array and works out a bounding sphere; draw
 * only rebinds that array. A current GL context is needed from construction to destruction.
 */
#include "frontend/GlMesh.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "frontend/Gl.h"

namespace bc::frontend {

namespace {

// The sphere is centred on the vertices' bounding box and reaches the farthest vertex, so it holds
// them all but need not be the smallest. Vertices (0,0,0) and (2,0,0) give centre (1,0,0) and
// radius 1; an empty mesh gives radius 0.
Bounds boundsOf(const std::vector<MeshVertex>& v) {
  if (v.empty()) return {};
  platform::Vec3 lo{v[0].px, v[0].py, v[0].pz}, hi = lo;
  for (const auto& p : v) {
    lo = {std::min(lo.x, p.px), std::min(lo.y, p.py), std::min(lo.z, p.pz)};
    hi = {std::max(hi.x, p.px), std::max(hi.y, p.py), std::max(hi.z, p.pz)};
  }
  const platform::Vec3 c = (lo + hi) * 0.5f;
  float r2 = 0;
  for (const auto& p : v) r2 = std::max(r2, (platform::Vec3{p.px, p.py, p.pz} - c).sqrLength());
  return {c, std::sqrt(r2)};
}

}  // namespace

GlMesh::GlMesh(const std::vector<MeshVertex>& v) : count_(static_cast<int>(v.size())), bounds_(boundsOf(v)) {
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(v.size() * sizeof(MeshVertex)), v.data(), GL_STATIC_DRAW);
  const GLsizei stride = sizeof(MeshVertex);
  glEnableVertexAttribArray(0);
  // Each pointer call ties its attribute to the buffer bound at that moment, so vbo_ must still be
  // bound here.
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, px)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, nx)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, r)));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, part)));
  glBindVertexArray(0);
  glBindBuffer(GL_ARRAY_BUFFER, 0);
}

GlMesh::~GlMesh() {
  if (vbo_) glDeleteBuffers(1, &vbo_);
  if (vao_) glDeleteVertexArrays(1, &vao_);
}

void GlMesh::draw(int count) const {
  if (count_ == 0 || count <= 0) return;
  glBindVertexArray(vao_);
  glDrawArraysInstanced(GL_TRIANGLES, 0, count_, count);
  glBindVertexArray(0);
}

}  // namespace bc::frontend
