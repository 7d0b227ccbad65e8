#pragma once

#include <cstddef>
#include <functional>
#include <unordered_map>
#include <vector>

#include "frontend/Instance.h"

namespace bc::frontend {

class GlMesh;

// One frame's drawn objects grouped by mesh, so each mesh is one draw call
// however many objects show it. Opaque groups come first; see-through ones
// follow, so what lies behind them is already in the picture when they blend.
class InstanceBatches {
 public:
  struct Batch {
    const GlMesh* mesh = nullptr;
    bool seeThrough = false;
    std::vector<Instance> instances;
  };

  void clear();
  void add(const GlMesh* mesh, const Instance& instance, bool seeThrough);
  // Opaque batches, then see-through ones, each in the order their mesh was
  // first added this frame.
  const std::vector<const Batch*>& ordered();
  std::size_t instanceCount() const { return instances_; }

 private:
  struct Key {
    const GlMesh* mesh;
    bool seeThrough;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& k) const noexcept {
      return std::hash<const void*>()(k.mesh) ^ (k.seeThrough ? 0x9e3779b9u : 0u);
    }
  };
  // Batches live on across frames (emptied, not freed) so their instance
  // storage is reused.
  std::vector<Batch> batches_;
  std::size_t used_ = 0;
  std::unordered_map<Key, std::size_t, KeyHash> index_;
  std::vector<const Batch*> ordered_;
  std::size_t instances_ = 0;
};

}  // namespace bc::frontend
