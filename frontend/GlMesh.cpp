#include "frontend/GlMesh.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "frontend/Gl.h"

namespace bc::frontend {

namespace {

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

void instanceAttribute(GLuint loc, int size, std::size_t offset) {
  glEnableVertexAttribArray(loc);
  glVertexAttribPointer(loc, size, GL_FLOAT, GL_FALSE, sizeof(Instance), reinterpret_cast<void*>(offset));
  glVertexAttribDivisor(loc, 1);
}

}  // namespace

GlMesh::GlMesh(const std::vector<MeshVertex>& v) : count_(static_cast<int>(v.size())), bounds_(boundsOf(v)) {
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glGenBuffers(1, &instances_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(v.size() * sizeof(MeshVertex)), v.data(), GL_STATIC_DRAW);
  const GLsizei stride = sizeof(MeshVertex);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, px)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, nx)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, r)));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, part)));
  // Per instance: the model matrix (4-7), the normal matrix (8-10), tint,
  // skin with alpha, hair with glow, trousers (11-14).
  glBindBuffer(GL_ARRAY_BUFFER, instances_);
  for (GLuint c = 0; c < 4; ++c) instanceAttribute(4 + c, 4, offsetof(Instance, model) + c * 4 * sizeof(float));
  for (GLuint c = 0; c < 3; ++c) instanceAttribute(8 + c, 3, offsetof(Instance, normal) + c * 3 * sizeof(float));
  instanceAttribute(11, 4, offsetof(Instance, tint));
  instanceAttribute(12, 4, offsetof(Instance, skin));
  instanceAttribute(13, 4, offsetof(Instance, hair));
  instanceAttribute(14, 3, offsetof(Instance, trousers));
  glBindVertexArray(0);
  glBindBuffer(GL_ARRAY_BUFFER, 0);
}

GlMesh::~GlMesh() {
  if (instances_) glDeleteBuffers(1, &instances_);
  if (vbo_) glDeleteBuffers(1, &vbo_);
  if (vao_) glDeleteVertexArrays(1, &vao_);
}

void GlMesh::drawInstances(const Instance* instances, int count) const {
  if (count_ == 0 || count <= 0) return;
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, instances_);
  // A fresh store each time: the driver need not wait for last frame's draw.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(static_cast<std::size_t>(count) * sizeof(Instance)), instances,
               GL_STREAM_DRAW);
  glDrawArraysInstanced(GL_TRIANGLES, 0, count_, count);
  glBindBuffer(GL_ARRAY_BUFFER, 0);
  glBindVertexArray(0);
}

}  // namespace bc::frontend
