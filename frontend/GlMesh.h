#pragma once

#include <vector>

#include "frontend/Frustum.h"
#include "frontend/MeshBuilder.h"

namespace bc::frontend {

// A triangle list on the GPU: position, normal, colour, tint weight and
// palette part. Its instances' data come from a uniform block
// (InstanceBuffer), read by gl_InstanceID; vertex attributes would be fetched
// again for every vertex, which a software rasteriser pays dearly for.
class GlMesh {
 public:
  explicit GlMesh(const std::vector<MeshVertex>& vertices);
  ~GlMesh();
  GlMesh(const GlMesh&) = delete;
  GlMesh& operator=(const GlMesh&) = delete;

  // One draw call for `count` instances; nothing for none or an empty mesh.
  void draw(int count) const;
  int vertexCount() const { return count_; }
  // A sphere round every vertex, in the mesh's frame.
  const Bounds& bounds() const { return bounds_; }

 private:
  unsigned vao_ = 0, vbo_ = 0;
  int count_ = 0;
  Bounds bounds_;
};

}  // namespace bc::frontend
