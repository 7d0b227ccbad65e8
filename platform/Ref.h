#pragma once

#include <cassert>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "platform/GameObject.h"

namespace bc::platform {

class Engine;

namespace detail {
// Out of line so that holding a Ref does not pull in the whole engine.
GameObject* refObject(const Engine* engine, std::uint64_t objectId);
Component* refComponent(const Engine* engine, std::uint64_t objectId, std::uint64_t sequence);
const std::uint64_t* refEpoch(const Engine* engine);
}  // namespace detail

// A pointer to a GameObject or a component that may outlive its target. It
// holds the target's ids, not its address, and reads null once the target is
// gone, and already from the moment it is destroyed, before the end of the
// frame frees it. A component reads null when it is removed while its object
// lives on. Looking it up costs one hash lookup (and, for a component, a
// binary search of its object's few components); the answer is kept until
// the engine next marks something for destruction.
//
// Equality is identity: two Refs are equal when they were made from the same
// target, alive or not. Compare with nullptr to ask whether the target lives.
// A Ref must not outlive its engine. T may still be incomplete where a Ref is
// declared (two behaviours that name each other in their headers); it must
// be complete where the Ref is read or set.
template <class T>
class Ref {
  static constexpr bool kObject = std::is_same_v<T, GameObject>;

 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) { reset(target); }

  T* get() const {
    checkTarget();
    if (!engine_) return nullptr;
    if (seenEpoch_ == *epoch_) return seen_;
    if constexpr (kObject) seen_ = detail::refObject(engine_, objectId_);
    else seen_ = static_cast<T*>(detail::refComponent(engine_, objectId_, sequence_));
    seenEpoch_ = *epoch_;
    return seen_;
  }
  T* operator->() const {
    T* t = get();
    assert(t && "Ref: the target is gone");
    return t;
  }
  T& operator*() const { return *operator->(); }
  explicit operator bool() const { return get() != nullptr; }

  void reset(T* target = nullptr) {
    checkTarget();
    if (!target) {
      *this = Ref();
      return;
    }
    if constexpr (kObject) {
      engine_ = &target->engine();
      objectId_ = target->id();
    } else {
      engine_ = &target->gameObject().engine();
      objectId_ = target->gameObject().id();
      sequence_ = target->sequence();
    }
    epoch_ = detail::refEpoch(engine_);
    seenEpoch_ = kNeverSeen;
  }

  // The creation id of the object (a component's owner); 0 for an empty Ref.
  std::uint64_t objectId() const { return objectId_; }

  friend bool operator==(const Ref& a, const Ref& b) {
    return a.engine_ == b.engine_ && a.objectId_ == b.objectId_ && a.sequence_ == b.sequence_;
  }
  friend std::strong_ordering operator<=>(const Ref& a, const Ref& b) {
    if (auto c = std::compare_three_way{}(a.engine_, b.engine_); c != 0) return c;
    if (auto c = a.objectId_ <=> b.objectId_; c != 0) return c;
    return a.sequence_ <=> b.sequence_;
  }
  friend bool operator==(const Ref& a, std::nullptr_t) { return !a; }
  // Against a raw pointer: is that pointer the live target? The pointer is
  // never read, so it may be stale.
  friend bool operator==(const Ref& a, const T* p) { return a.get() == p; }

 private:
  static constexpr void checkTarget() {
    static_assert(std::is_same_v<T, GameObject> || std::is_base_of_v<Component, T>,
                  "Ref holds a GameObject or a component");
  }

  const Engine* engine_ = nullptr;
  std::uint64_t objectId_ = 0;
  std::uint64_t sequence_ = 0;  // a component's own number; 0 for objects
  // The last answer and the engine's lookup epoch it was found in.
  static constexpr std::uint64_t kNeverSeen = ~std::uint64_t{0};
  const std::uint64_t* epoch_ = nullptr;
  mutable T* seen_ = nullptr;
  mutable std::uint64_t seenEpoch_ = kNeverSeen;
};

}  // namespace bc::platform
