#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/Collider.h"

namespace bc::platform {

struct RaycastHit {
  Collider* collider = nullptr;
  float distance = 0;
};

// Trigger volumes and 2D contacts, evaluated at the fixed step. A uniform
// grid on the ground plane keeps the pair search near linear.
class Physics {
 public:
  void add(Collider* c);
  void remove(Collider* c);
  void add2D(Collider2D* c);
  void remove2D(Collider2D* c);

  // Sends enter/stay/exit to the behaviours of both objects of each pair
  // where at least one collider is a trigger, in a stable order.
  void fixedStep();
  std::optional<RaycastHit> raycast(const Ray& ray, float maxDistance = 1e6f) const;
  float cellSize = 4.0f;
  std::size_t colliderCount() const { return colliders_.size(); }

 private:
  void dispatch(Collider* a, Collider* b, int phase);
  void dispatch2D(Collider2D* a, Collider2D* b, bool enter);

  std::vector<Collider*> colliders_;  // kept in registration order
  std::vector<Collider2D*> colliders2D_;
  std::vector<std::pair<Collider*, Collider*>> previous_;
  std::vector<std::pair<Collider2D*, Collider2D*>> previous2D_;
  // The grid cells a collider's bounds cover, inclusive on both axes.
  struct CellSpan {
    int x0, x1, z0, z1;
  };
  // Kept between steps only for their memory.
  std::vector<CellSpan> spans_;  // by collider, in registration order
  std::vector<std::pair<Collider*, Collider*>> current_;
  std::vector<std::pair<Collider*, Collider*>> prevScratch_;
};

}  // namespace bc::platform
