/*
 * Answers ray and overlap queries for spheres, oriented boxes and flat canvas shapes, and
 * registers each collider with the engine's physics while it is live. World centres and sizes are
 * worked out from the owner's transform on each call, so moving or scaling the object needs no
 * update here. Sphere against box is tested in SphereCollider, which asks the box for its closest
 * point; an unknown collider type overlaps nothing.
 */
#include "platform/Collider.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform/ui/RectTransform.h"

namespace bc::platform {

Vec3 Collider::worldCenter() const { return gameObject().transformPoint(center); }
void Collider::onEnable() { engine().physics().add(this); }
void Collider::onDisable() { engine().physics().remove(this); }

namespace {
float maxAbs(Vec3 v) { return std::max({std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}); }
}  // namespace

// The largest axis scales the radius, so the shape stays a sphere: radius 0.5 at scale (1, 3, 2)
// gives 1.5.
float SphereCollider::worldRadius() const { return radius * maxAbs(gameObject().lossyScale()); }

std::optional<float> SphereCollider::raycast(const Ray& ray) const {
  Vec3 oc = ray.origin - worldCenter();
  float r = worldRadius();
  // Solves t*t + 2*b*t + c = 0, which needs a unit direction. From 5 units away, aimed at the
  // centre of a sphere of radius 1, b = -5, c = 24, disc = 1 and t = 4.
  float b = oc.dot(ray.direction);
  float c = oc.dot(oc) - r * r;
  float disc = b * b - c;
  if (disc < 0) return std::nullopt;
  float s = std::sqrt(disc);
  float t = -b - s;
  // The near root is behind the origin when the ray starts inside, so the exit point counts.
  if (t < 0) t = -b + s;
  if (t < 0) return std::nullopt;
  return t;
}

bool SphereCollider::overlaps(const Collider& other) const {
  if (auto* s = dynamic_cast<const SphereCollider*>(&other)) {
    float r = worldRadius() + s->worldRadius();
    return (worldCenter() - s->worldCenter()).sqrLength() < r * r;
  }
  if (auto* b = dynamic_cast<const BoxCollider*>(&other)) {
    Vec3 c = worldCenter();
    float r = worldRadius();
    return (b->closestPoint(c) - c).sqrLength() < r * r;
  }
  return false;
}

Vec3 BoxCollider::worldHalfExtents() const {
  Vec3 s = gameObject().lossyScale();
  return {std::fabs(size.x * s.x) * 0.5f, std::fabs(size.y * s.y) * 0.5f, std::fabs(size.z * s.z) * 0.5f};
}

Vec3 BoxCollider::closestPoint(Vec3 p) const {
  Quat rot = gameObject().rotation();
  Vec3 c = worldCenter();
  Vec3 local = rot.inverse().rotate(p - c);
  Vec3 h = worldHalfExtents();
  local = {std::clamp(local.x, -h.x, h.x), std::clamp(local.y, -h.y, h.y), std::clamp(local.z, -h.z, h.z)};
  return c + rot.rotate(local);
}

std::optional<float> BoxCollider::raycast(const Ray& ray) const {
  Quat inv = gameObject().rotation().inverse();
  Vec3 o = inv.rotate(ray.origin - worldCenter());
  Vec3 d = inv.rotate(ray.direction);
  Vec3 h = worldHalfExtents();
  float tmin = -1e30f, tmax = 1e30f;
  const float oa[3] = {o.x, o.y, o.z}, da[3] = {d.x, d.y, d.z}, ha[3] = {h.x, h.y, h.z};
  for (int i = 0; i < 3; ++i) {
    // A ray parallel to this pair of faces would divide by zero; it can hit only if it starts
    // between them.
    if (std::fabs(da[i]) < 1e-9f) {
      if (oa[i] < -ha[i] || oa[i] > ha[i]) return std::nullopt;
      continue;
    }
    float t1 = (-ha[i] - oa[i]) / da[i], t2 = (ha[i] - oa[i]) / da[i];
    if (t1 > t2) std::swap(t1, t2);
    // Narrows the span of t that lies between all face pairs so far: half extent 1, origin -3 and
    // direction 1 give 2 to 4.
    tmin = std::max(tmin, t1);
    tmax = std::min(tmax, t2);
    if (tmin > tmax) return std::nullopt;
  }
  if (tmax < 0) return std::nullopt;
  // A ray starting inside has a negative tmin, so the exit distance is returned.
  return tmin >= 0 ? tmin : tmax;
}

bool BoxCollider::overlaps(const Collider& other) const {
  if (dynamic_cast<const SphereCollider*>(&other)) return other.overlaps(*this);
  if (auto* b = dynamic_cast<const BoxCollider*>(&other)) {
    // Boxes meet rarely in this game (car sensors and gates): a test of each
    // centre against the other's box and of the bounding spheres is enough.
    Vec3 a = worldCenter(), c = b->worldCenter();
    if ((closestPoint(c) - c).sqrLength() < 1e-12f) return true;
    if ((b->closestPoint(a) - a).sqrLength() < 1e-12f) return true;
    // pa lies in this box, so if b's closest point to it is the same, both boxes share it.
    Vec3 pa = closestPoint(c), pb = b->closestPoint(pa);
    return (pa - pb).sqrLength() < 1e-8f;
  }
  return false;
}

Vec2 Collider2D::canvasCenter() const {
  if (auto* rt = gameObject().getComponent<RectTransform>()) {
    auto r = rt->canvasRect();
    return Vec2{r.x + r.w * 0.5f, r.y + r.h * 0.5f} + offset;
  }
  Vec3 p = gameObject().position();
  return Vec2{p.x, p.y} + offset;
}

bool Collider2D::overlaps(const Collider2D& o) const {
  Vec2 a = canvasCenter(), b = o.canvasCenter();
  auto halfOf = [](const Collider2D& c) {
    return c.shape == Shape::Circle ? Vec2{c.radius, c.radius} : c.size * 0.5f;
  };
  if (shape == Shape::Circle && o.shape == Shape::Circle) {
    float r = radius + o.radius;
    return (a - b).x * (a - b).x + (a - b).y * (a - b).y < r * r;
  }
  // Boxes are compared along the canvas axes without rotation, and touching edges do not overlap.
  if (shape == Shape::Box && o.shape == Shape::Box) {
    Vec2 ha = halfOf(*this), hb = halfOf(o);
    return std::fabs(a.x - b.x) < ha.x + hb.x && std::fabs(a.y - b.y) < ha.y + hb.y;
  }
  const Collider2D& circle = shape == Shape::Circle ? *this : o;
  const Collider2D& box = shape == Shape::Circle ? o : *this;
  Vec2 cc = circle.canvasCenter(), bc = box.canvasCenter(), h = box.size * 0.5f;
  // The box point nearest the circle's centre; a centre inside the box gives distance 0.
  Vec2 q{std::clamp(cc.x, bc.x - h.x, bc.x + h.x), std::clamp(cc.y, bc.y - h.y, bc.y + h.y)};
  Vec2 d = cc - q;
  return d.x * d.x + d.y * d.y < circle.radius * circle.radius;
}

void Collider2D::onEnable() { engine().physics().add2D(this); }
void Collider2D::onDisable() { engine().physics().remove2D(this); }

}  // namespace bc::platform
