#pragma once

#include <vector>

#include "frontend/Frustum.h"
#include "frontend/Instance.h"
#include "frontend/MeshBuilder.h"

namespace bc::frontend {

// A triangle list on the GPU: position, normal, colour, tint weight and
// palette part, drawn as any number of instances in one call.
class GlMesh {
 public:
  explicit GlMesh(const std::vector<MeshVertex>& vertices);
  ~GlMesh();
  GlMesh(const GlMesh&) = delete;
  GlMesh& operator=(const GlMesh&) = delete;

  // One draw call for all of them; nothing for none or an empty mesh.
  void drawInstances(const Instance* instances, int count) const;
  int vertexCount() const { return count_; }
  // A sphere round every vertex, in the mesh's frame.
  const Bounds& bounds() const { return bounds_; }

 private:
  unsigned vao_ = 0, vbo_ = 0, instances_ = 0;
  int count_ = 0;
  Bounds bounds_;
};

}  // namespace bc::frontend
