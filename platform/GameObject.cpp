/*
 * Keeps one node of the scene tree: its name and tag, active state, place among siblings and
 * transform. Name and tag changes pass through Engine's lookup indexes; activity changes run down
 * the subtree and make components refresh whether they are live. Local position, rotation and
 * scale are what is stored, while the world transform is a cache, marked dirty down the tree and
 * rebuilt from the parent's. Tree links are plain pointers: Engine owns the objects, and each
 * object owns its components.
 */
#include "platform/GameObject.h"

#include <algorithm>

#include "platform/Engine.h"

namespace bc::platform {

GameObject::GameObject(Engine& engine, std::uint64_t id, std::string name)
    : engine_(&engine), id_(id), name_(std::move(name)) {}

GameObject::~GameObject() = default;

void GameObject::setName(std::string name) {
  if (name == name_) return;
  // Must come before the rename: the index looks the entry up under the current name_, and would
  // otherwise keep this object under the old one.
  engine_->unindexName(this);
  name_ = std::move(name);
  engine_->indexName(this);
}

void GameObject::setTag(std::string tag) {
  if (tag == tag_) return;
  engine_->unindexTag(this);
  tag_ = std::move(tag);
  engine_->indexTag(this);
}

bool GameObject::persistent() const {
  for (const GameObject* o = this; o; o = o->parent_)
    if (o->persistent_) return true;
  return false;
}

void GameObject::setActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  refreshHierarchyActive();
}

void GameObject::refreshHierarchyActive() {
  const bool now = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
  if (now == activeInHierarchy_) {
    // Components may still need their first awake (objects built active).
    if (now)
      for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->refreshLive();
    return;
  }
  activeInHierarchy_ = now;
  // Index loops: hooks may add components or children.
  for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->refreshLive();
  // Walks a copy because hooks may change children_; the parent check skips a child that was moved
  // away meanwhile.
  auto kids = children_;
  for (GameObject* c : kids)
    if (c->parent_ == this) c->refreshHierarchyActive();
}

void GameObject::setParent(GameObject* parent, bool keepWorld) {
  if (parent == parent_ || parent == this) return;
  for (GameObject* p = parent; p; p = p->parent_)
    if (p == this) return;  // would make a cycle
  // Read before relinking, since both are worked out through the old parent.
  Vec3 wp = position();
  Quat wr = rotation();
  if (parent_) {
    auto& sib = parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
  }
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  markWorldDirty();
  // Only position and rotation are kept; the world scale follows the new parent.
  if (keepWorld) {
    setPosition(wp);
    setRotation(wr);
  }
  refreshHierarchyActive();
}

int GameObject::siblingIndex() const {
  if (!parent_) return 0;
  auto& sib = parent_->children_;
  return static_cast<int>(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

void GameObject::setSiblingIndex(int index) {
  if (!parent_) return;
  auto& sib = parent_->children_;
  sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
  // Clamped after this object is taken out, so the size counts only the others: with three
  // children, index 9 becomes 2, the last place.
  index = std::clamp(index, 0, static_cast<int>(sib.size()));
  sib.insert(sib.begin() + index, this);
}

GameObject* GameObject::findChild(const std::string& name) const {
  for (GameObject* c : children_)
    if (c->name_ == name && !c->pendingDestroy_) return c;
  return nullptr;
}

GameObject* GameObject::findPath(const std::string& path) const {
  const GameObject* cur = this;
  std::size_t start = 0;
  while (cur && start <= path.size()) {
    std::size_t slash = path.find('/', start);
    std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    // Empty parts are skipped, so "A//B" equals "A/B" and an empty path gives this object itself.
    if (!part.empty()) cur = cur->findChild(part);
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return const_cast<GameObject*>(cur);
}

GameObject* GameObject::root() {
  GameObject* o = this;
  while (o->parent_) o = o->parent_;
  return o;
}

std::string GameObject::path() const {
  std::string p = name_;
  for (const GameObject* o = parent_; o; o = o->parent_) p = o->name_ + "/" + p;
  return p;
}

void GameObject::refreshWorld() const {
  if (!parent_) {
    world_ = {localPos_, localRot_, localScale_};
  } else {
    // The same operations in the same order as composing up the chain, so a
    // cached position is bit for bit the one computed afresh.
    const WorldTransform& p = parent_->world();
    world_.pos = p.pos + p.rot.rotate(p.scale.mul(localPos_));
    world_.rot = p.rot * localRot_;
    world_.scale = p.scale.mul(localScale_);
  }
  worldDirty_ = false;
}

void GameObject::markWorldDirty() {
  // Stopping here relies on a dirty object having only dirty descendants, which holds because a
  // child's world is computed from its parent's.
  if (worldDirty_) return;
  worldDirty_ = true;
  for (GameObject* c : children_) c->markWorldDirty();
}

void GameObject::setPosition(Vec3 world) {
  localPos_ = parent_ ? parent_->inverseTransformPoint(world) : world;
  markWorldDirty();
}

void GameObject::setRotation(Quat world) {
  localRot_ = parent_ ? parent_->rotation().inverse() * world : world;
  markWorldDirty();
}

Vec3 GameObject::transformPoint(Vec3 local) const {
  const WorldTransform& w = world();
  return w.pos + w.rot.rotate(w.scale.mul(local));
}

Vec3 GameObject::inverseTransformPoint(Vec3 world) const {
  Vec3 d = rotation().inverse().rotate(world - position());
  Vec3 s = lossyScale();
  // A nearly zero scale axis divides by 1 instead, avoiding infinities. Otherwise, unrotated at x
  // 10 with scale 2, world x 16 gives (16 - 10) / 2 = 3.
  auto safe = [](float v) { return std::fabs(v) < 1e-12f ? 1.0f : v; };
  return {d.x / safe(s.x), d.y / safe(s.y), d.z / safe(s.z)};
}

Component* GameObject::componentByTypeName(const std::string& typeName) const {
  for (auto& c : components_)
    if (!c->destroyed_ && typeName == c->typeName()) return c.get();
  return nullptr;
}

void GameObject::attach(std::unique_ptr<Component> c) {
  c->owner_ = this;
  // Rising numbers appended at the end keep components_ sorted by sequence, as
  // Engine::componentById's binary search needs.
  c->seq_ = engine_->nextSeq_++;
  Component* raw = c.get();
  components_.push_back(std::move(c));
  // Comes last because Engine orders its live lists by owner id and sequence.
  raw->refreshLive();
}

}  // namespace bc::platform
