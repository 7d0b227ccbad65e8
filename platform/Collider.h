#pragma once

#include <optional>

#include "platform/Component.h"
#include "platform/Vec.h"

namespace bc::platform {

struct Ray {
  Vec3 origin;
  Vec3 direction;  // unit length
};

// A 3D volume on an object: a trigger (reports entry, stay and exit at the
// fixed step) or a solid that only takes taps.
class Collider : public Component {
 public:
  bool isTrigger = false;
  Vec3 center;  // local offset
  int layer = 0;

  Vec3 worldCenter() const;
  // Distance along the ray to the surface, if it hits.
  virtual std::optional<float> raycast(const Ray& ray) const = 0;
  // Bounding sphere radius in world units, for the broad phase.
  virtual float boundingRadius() const = 0;
  virtual bool overlaps(const Collider& other) const = 0;

 protected:
  void onEnable() override;
  void onDisable() override;
};

class SphereCollider : public Collider {
  BC_COMPONENT(SphereCollider)
 public:
  float radius = 0.5f;
  float worldRadius() const;
  std::optional<float> raycast(const Ray& ray) const override;
  float boundingRadius() const override { return worldRadius(); }
  bool overlaps(const Collider& other) const override;
};

// An oriented box: size in local units, turned with the object.
class BoxCollider : public Collider {
  BC_COMPONENT(BoxCollider)
 public:
  Vec3 size{1, 1, 1};
  Vec3 worldHalfExtents() const;
  std::optional<float> raycast(const Ray& ray) const override;
  float boundingRadius() const override { return worldHalfExtents().length(); }
  bool overlaps(const Collider& other) const override;
  // Closest point of the box to p, in world space.
  Vec3 closestPoint(Vec3 p) const;
};

// A 2D shape in canvas space for contact events (the mine mini-game).
class Collider2D : public Component {
  BC_COMPONENT(Collider2D)
 public:
  enum class Shape { Circle, Box } shape = Shape::Circle;
  float radius = 10;    // circle, canvas units
  Vec2 size{10, 10};    // box, canvas units
  Vec2 offset;
  Vec2 canvasCenter() const;
  bool overlaps(const Collider2D& o) const;

 protected:
  void onEnable() override;
  void onDisable() override;
};

}  // namespace bc::platform
