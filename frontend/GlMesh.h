#pragma once

#include <vector>

#include "frontend/MeshBuilder.h"

namespace bc::frontend {

// A triangle list on the GPU: position, normal, colour and tint weight.
class GlMesh {
 public:
  explicit GlMesh(const std::vector<MeshVertex>& vertices);
  ~GlMesh();
  GlMesh(const GlMesh&) = delete;
  GlMesh& operator=(const GlMesh&) = delete;

  void draw() const;
  int vertexCount() const { return count_; }

 private:
  unsigned vao_ = 0, vbo_ = 0;
  int count_ = 0;
};

}  // namespace bc::frontend
