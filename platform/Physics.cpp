#include "platform/Physics.h"

#include <algorithm>
#include <cmath>

#include "platform/Behaviour.h"
#include "platform/GameObject.h"

namespace bc::platform {

void Physics::add(Collider* c) {
  if (std::find(colliders_.begin(), colliders_.end(), c) == colliders_.end()) colliders_.push_back(c);
}

void Physics::remove(Collider* c) {
  colliders_.erase(std::remove(colliders_.begin(), colliders_.end(), c), colliders_.end());
  // A collider that goes away leaves its pairs silently: no exit is sent
  // for an object that is being hidden or destroyed.
  previous_.erase(std::remove_if(previous_.begin(), previous_.end(),
                                 [c](auto& p) { return p.first == c || p.second == c; }),
                  previous_.end());
}

void Physics::add2D(Collider2D* c) {
  if (std::find(colliders2D_.begin(), colliders2D_.end(), c) == colliders2D_.end()) colliders2D_.push_back(c);
}

void Physics::remove2D(Collider2D* c) {
  colliders2D_.erase(std::remove(colliders2D_.begin(), colliders2D_.end(), c), colliders2D_.end());
  previous2D_.erase(std::remove_if(previous2D_.begin(), previous2D_.end(),
                                   [c](auto& p) { return p.first == c || p.second == c; }),
                    previous2D_.end());
}

void Physics::dispatch(Collider* a, Collider* b, int phase) {
  auto send = [phase](Collider* self, Collider* other) {
    // Copy: a hook may add or remove components.
    std::vector<Behaviour*> targets;
    for (auto& comp : self->gameObject().components())
      if (auto* beh = dynamic_cast<Behaviour*>(comp.get()); beh && beh->isActiveAndEnabled()) targets.push_back(beh);
    for (Behaviour* beh : targets) {
      if (!beh->isActiveAndEnabled()) continue;
      if (phase == 0) beh->onTriggerEnter(*other);
      else if (phase == 1) beh->onTriggerStay(*other);
      else beh->onTriggerExit(*other);
    }
  };
  send(a, b);
  send(b, a);
}

void Physics::dispatch2D(Collider2D* a, Collider2D* b, bool enter) {
  auto send = [enter](Collider2D* self, Collider2D* other) {
    std::vector<Behaviour*> targets;
    for (auto& comp : self->gameObject().components())
      if (auto* beh = dynamic_cast<Behaviour*>(comp.get()); beh && beh->isActiveAndEnabled()) targets.push_back(beh);
    for (Behaviour* beh : targets) {
      if (!beh->isActiveAndEnabled()) continue;
      if (enter) beh->onContact2D(*other);
      else beh->onContact2DExit(*other);
    }
  };
  send(a, b);
  send(b, a);
}

void Physics::fixedStep() {
  // Broad phase: the grid cells each collider's bounds cover, as a span of
  // cells on each axis. Only pairs with a trigger in them count, and a farm
  // has few triggers among many solid colliders (some of them field-sized),
  // so each trigger is tested against every other collider's span: two
  // colliders share a cell exactly when their spans meet on both axes.
  spans_.resize(colliders_.size());
  for (std::size_t i = 0; i < colliders_.size(); ++i) {
    const Vec3 p = colliders_[i]->worldCenter();
    const float r = colliders_[i]->boundingRadius();
    spans_[i] = {static_cast<int>(std::floor((p.x - r) / cellSize)), static_cast<int>(std::floor((p.x + r) / cellSize)),
                 static_cast<int>(std::floor((p.z - r) / cellSize)), static_cast<int>(std::floor((p.z + r) / cellSize))};
  }
  std::vector<std::pair<Collider*, Collider*>>& current = current_;
  current.clear();
  for (std::size_t i = 0; i < colliders_.size(); ++i) {
    if (!colliders_[i]->isTrigger) continue;
    const CellSpan& s = spans_[i];
    for (std::size_t j = 0; j < colliders_.size(); ++j) {
      if (j == i || (j < i && colliders_[j]->isTrigger)) continue;  // a pair of triggers once
      const CellSpan& t = spans_[j];
      if (s.x1 < t.x0 || t.x1 < s.x0 || s.z1 < t.z0 || t.z1 < s.z0) continue;
      Collider *a = colliders_[i], *b = colliders_[j];
      if (&a->gameObject() == &b->gameObject()) continue;
      if (a->sequence() > b->sequence()) std::swap(a, b);
      current.emplace_back(a, b);
    }
  }
  auto order = [](const auto& p, const auto& q) {
    return p.first->sequence() != q.first->sequence() ? p.first->sequence() < q.first->sequence()
                                                      : p.second->sequence() < q.second->sequence();
  };
  std::sort(current.begin(), current.end(), order);
  current.erase(std::remove_if(current.begin(), current.end(), [](auto& p) { return !p.first->overlaps(*p.second); }),
                current.end());

  // Narrow phase done: diff against last step. Hooks may disable colliders,
  // which edits previous_ through remove(); work on copies.
  std::vector<std::pair<Collider*, Collider*>>& prev = prevScratch_;
  prev.assign(previous_.begin(), previous_.end());
  previous_.assign(current.begin(), current.end());
  std::size_t i = 0, j = 0;
  while (i < current.size() || j < prev.size()) {
    if (j == prev.size() || (i < current.size() && order(current[i], prev[j]))) {
      dispatch(current[i].first, current[i].second, 0);
      ++i;
    } else if (i == current.size() || order(prev[j], current[i])) {
      // A collider hidden by an earlier hook of this step leaves silently,
      // as remove() promises; its memory lives until the end of the frame.
      if (prev[j].first->isActiveAndEnabled() && prev[j].second->isActiveAndEnabled())
        dispatch(prev[j].first, prev[j].second, 2);
      ++j;
    } else {
      dispatch(current[i].first, current[i].second, 1);
      ++i;
      ++j;
    }
  }
  // Pairs whose colliders went away during the hooks were dropped from
  // previous_ by remove() as they went.

  // 2D contacts: few shapes, so every pair is tested.
  std::vector<std::pair<Collider2D*, Collider2D*>> cur2;
  for (std::size_t a = 0; a < colliders2D_.size(); ++a)
    for (std::size_t b = a + 1; b < colliders2D_.size(); ++b) {
      Collider2D *p = colliders2D_[a], *q = colliders2D_[b];
      if (p->sequence() > q->sequence()) std::swap(p, q);
      if (p->overlaps(*q)) cur2.emplace_back(p, q);
    }
  std::sort(cur2.begin(), cur2.end(), order);
  auto prev2 = previous2D_;
  previous2D_ = cur2;
  for (auto& p : cur2)
    if (std::find(prev2.begin(), prev2.end(), p) == prev2.end()) dispatch2D(p.first, p.second, true);
  for (auto& p : prev2)
    if (std::find(cur2.begin(), cur2.end(), p) == cur2.end()) dispatch2D(p.first, p.second, false);
}

std::optional<RaycastHit> Physics::raycast(const Ray& ray, float maxDistance) const {
  std::optional<RaycastHit> best;
  for (Collider* c : colliders_) {
    auto t = c->raycast(ray);
    if (!t || *t > maxDistance) continue;
    if (!best || *t < best->distance) best = RaycastHit{c, *t};
  }
  return best;
}

}  // namespace bc::platform
