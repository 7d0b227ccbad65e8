#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <typeindex>

#include "core/EventSubscription.h"

namespace bc {

// The game's typed events (core/GameEvents.h) and who listens to them.
// publish() calls every handler of that event type at once, in the order
// they subscribed. While an event is being delivered a handler may subscribe
// or unsubscribe anyone, itself included: a handler taken off before its turn
// is not called, and one added during a delivery hears the next event, not
// this one. An event published from inside a handler is delivered in full
// before the outer delivery goes on.
class EventChannel {
 public:
  EventChannel();
  ~EventChannel();
  EventChannel(const EventChannel&) = delete;
  EventChannel& operator=(const EventChannel&) = delete;

  // The handler hears every E published until the handle goes.
  template <class E>
  [[nodiscard]] EventSubscription subscribe(std::function<void(const E&)> handler) {
    return add(typeid(E), [h = std::move(handler)](const void* e) { h(*static_cast<const E*>(e)); });
  }

  template <class E>
  void publish(const E& event) {
    deliver(typeid(E), &event);
  }

  // Handlers of E that are still on.
  template <class E>
  std::size_t subscriberCount() const {
    return count(typeid(E));
  }

 private:
  using Handler = std::function<void(const void*)>;
  struct Registry;

  EventSubscription add(std::type_index type, Handler handler);
  void deliver(std::type_index type, const void* event);
  std::size_t count(std::type_index type) const;

  // Shared so that a handle that outlives the channel can tell it is gone.
  std::shared_ptr<Registry> registry_;
};

}  // namespace bc
