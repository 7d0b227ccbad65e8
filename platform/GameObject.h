#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/Component.h"
#include "platform/Vec.h"

namespace bc::platform {

class Engine;

// A scene object: name, tag, active flag, parent, ordered children, a
// transform and its components. Objects are created and destroyed only
// through the Engine, which owns them.
class GameObject {
 public:
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject();

  std::uint64_t id() const { return id_; }
  Engine& engine() const { return *engine_; }

  const std::string& name() const { return name_; }
  void setName(std::string name);
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag);
  bool compareTag(const std::string& t) const { return tag_ == t; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void setActive(bool active);
  bool destroyed() const { return pendingDestroy_; }
  bool persistent() const;  // survives scene loads

  // Hierarchy. setParent keeps the world position when keepWorld is true.
  GameObject* parent() const { return parent_; }
  const std::vector<GameObject*>& children() const { return children_; }
  GameObject* child(std::size_t i) const { return i < children_.size() ? children_[i] : nullptr; }
  std::size_t childCount() const { return children_.size(); }
  void setParent(GameObject* parent, bool keepWorld = true);
  int siblingIndex() const;
  void setSiblingIndex(int index);
  GameObject* findChild(const std::string& name) const;  // direct child, active or not
  GameObject* findPath(const std::string& path) const;   // "A/B/C" below this object
  GameObject* root();
  std::string path() const;                              // names from the root, joined by '/'

  // Transform. Local values are relative to the parent.
  Vec3 localPosition() const { return localPos_; }
  void setLocalPosition(Vec3 p) {
    localPos_ = p;
    markWorldDirty();
  }
  Quat localRotation() const { return localRot_; }
  void setLocalRotation(Quat q) {
    localRot_ = q;
    markWorldDirty();
  }
  Vec3 localScale() const { return localScale_; }
  void setLocalScale(Vec3 s) {
    localScale_ = s;
    markWorldDirty();
  }
  Vec3 position() const { return world().pos; }
  void setPosition(Vec3 world);
  Quat rotation() const { return world().rot; }
  void setRotation(Quat world);
  Vec3 lossyScale() const { return world().scale; }
  Vec3 forward() const { return rotation().rotate({0, 0, 1}); }
  Vec3 right() const { return rotation().rotate({1, 0, 0}); }
  Vec3 transformPoint(Vec3 local) const;
  Vec3 inverseTransformPoint(Vec3 world) const;

  // Components, in the order they were added.
  template <class T, class... Args>
  T* addComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    attach(std::move(c));
    return raw;
  }
  template <class T>
  T* getComponent() const {
    for (auto& c : components_)
      if (!c->destroyed_)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> getComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (!c->destroyed_)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) const {
    if (auto* t = getComponent<T>()) return t;
    for (auto* ch : children_) {
      if (!includeInactive && !ch->activeInHierarchy_) continue;
      if (auto* t = ch->getComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
  }
  template <class T>
  T* getComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_)
      if (auto* t = o->getComponent<T>()) return t;
    return nullptr;
  }
  Component* componentByTypeName(const std::string& typeName) const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

 private:
  friend class Engine;
  friend class Component;
  GameObject(Engine& engine, std::uint64_t id, std::string name);
  void attach(std::unique_ptr<Component> c);
  void refreshHierarchyActive();

  // The world transform, kept until this object or a parent moves: reads are
  // far more frequent than moves (every position of a crowd agent's parts).
  struct WorldTransform {
    Vec3 pos;
    Quat rot;
    Vec3 scale{1, 1, 1};
  };
  const WorldTransform& world() const {
    if (worldDirty_) refreshWorld();
    return world_;
  }
  void refreshWorld() const;
  void markWorldDirty();

  Engine* engine_;
  std::uint64_t id_;
  std::string name_;
  std::string tag_ = "Untagged";
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool pendingDestroy_ = false;
  bool persistent_ = false;
  GameObject* parent_ = nullptr;
  std::vector<GameObject*> children_;
  Vec3 localPos_;
  Quat localRot_;
  Vec3 localScale_{1, 1, 1};
  // A dirty object's whole subtree is dirty too, so marking stops early at a
  // child already dirty.
  mutable WorldTransform world_;
  mutable bool worldDirty_ = true;
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace bc::platform
