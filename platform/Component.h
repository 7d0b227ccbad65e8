#pragma once

#include <cstdint>

namespace bc::platform {

class Engine;
class GameObject;

// Declares a component's class name, used by the object tree, by named
// operations and by scripts that address "@ClassName#i".
#define BC_COMPONENT(Name)                                           \
 public:                                                             \
  static constexpr const char* kTypeName = #Name;                    \
  const char* typeName() const override { return kTypeName; }        \
                                                                     \
 private:

// Anything attached to a scene object. The lifecycle hooks live here so that
// engine parts (colliders, navigation agents, widgets) can follow activation
// like behaviours do.
class Component {
 public:
  virtual ~Component() = default;
  virtual const char* typeName() const = 0;

  GameObject& gameObject() const { return *owner_; }
  Engine& engine() const;

  bool enabled() const { return enabled_; }
  void setEnabled(bool on);
  // Enabled and its object active in the hierarchy, and not destroyed.
  bool isActiveAndEnabled() const { return live_; }
  bool destroyed() const { return destroyed_; }
  std::uint64_t sequence() const { return seq_; }

 protected:
  Component() = default;
  // Hooks: awake once when first active, enable/disable with activation,
  // destroy once when the object or component goes away.
  virtual void awake() {}
  virtual void onEnable() {}
  virtual void onDisable() {}
  virtual void onDestroy() {}

 private:
  friend class GameObject;
  friend class Engine;
  friend class Behaviour;
  void refreshLive();  // calls awake/onEnable/onDisable as the live state changes

  GameObject* owner_ = nullptr;
  std::uint64_t seq_ = 0;
  bool enabled_ = true;
  bool awoken_ = false;
  bool live_ = false;
  bool destroyed_ = false;
  bool removalPending_ = false;  // destroy(component) asked; removed at the end of the frame
};

}  // namespace bc::platform
