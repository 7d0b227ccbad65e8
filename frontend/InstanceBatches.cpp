/*
 * Groups instances by mesh and transparency, keeping the groups' storage from frame to frame. A
 * frame runs clear, then add for each object, then ordered; the pointers it returns hold only
 * until the next add or clear.
 */
#include "frontend/InstanceBatches.h"

namespace bc::frontend {

void InstanceBatches::clear() {
  for (std::size_t i = 0; i < used_; ++i) batches_[i].instances.clear();
  used_ = 0;
  index_.clear();
  ordered_.clear();
  instances_ = 0;
}

void InstanceBatches::add(const GlMesh* mesh, const Instance& instance, bool seeThrough) {
  const Key key{mesh, seeThrough};
  auto it = index_.find(key);
  if (it == index_.end()) {
    if (used_ == batches_.size()) batches_.emplace_back();
    Batch& b = batches_[used_];
    b.mesh = mesh;
    // The index stores slot numbers, not pointers, because growing batches_ can move its elements.
    b.seeThrough = seeThrough;
    it = index_.emplace(key, used_++).first;
  }
  batches_[it->second].instances.push_back(instance);
  ++instances_;
}

const std::vector<const InstanceBatches::Batch*>& InstanceBatches::ordered() {
  ordered_.clear();
  // Two passes keep first-added order within each half without sorting.
  for (bool seeThrough : {false, true})
    for (std::size_t i = 0; i < used_; ++i)
      if (batches_[i].seeThrough == seeThrough) ordered_.push_back(&batches_[i]);
  return ordered_;
}

}  // namespace bc::frontend
