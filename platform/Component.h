#pragma once

#include <cstdint>

namespace bc::platform {

class Engine;
class GameObject;

// Declares a component's registered name, used by the object tree, by named
// operations, by the state hash and by scripts that address
// "@Name#i". BC_COMPONENT(Canvas) registers the class name itself;
// BC_COMPONENT(AnimalStation, "SahilEklentiler") keeps the name that scenes,
// scripts and recordings already use while the code says what the class is.
#define BC_COMPONENT_1(Class) BC_COMPONENT_2(Class, #Class)
#define BC_COMPONENT_2(Class, Registered)                            \
 public:                                                             \
  static constexpr const char* kTypeName = Registered;               \
  const char* typeName() const override { return kTypeName; }        \
                                                                     \
 private:
#define BC_COMPONENT_PICK(A1, A2, Which, ...) Which
#define BC_COMPONENT(...) BC_COMPONENT_PICK(__VA_ARGS__, BC_COMPONENT_2, BC_COMPONENT_1, unused)(__VA_ARGS__)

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
