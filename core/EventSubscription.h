#pragma once

#include <functional>

namespace bc {

// A handler's place on the game's event channel. Destroying the handle (or
// reset()) takes the handler off, so an object that keeps its handle as a
// member is never called after it is gone. Move-only; a handle may outlive
// its channel, and then does nothing.
class EventSubscription {
 public:
  EventSubscription() = default;
  explicit EventSubscription(std::function<void()> cancel) : cancel_(std::move(cancel)) {}
  EventSubscription(EventSubscription&& other) noexcept;
  EventSubscription& operator=(EventSubscription&& other) noexcept;
  EventSubscription(const EventSubscription&) = delete;
  EventSubscription& operator=(const EventSubscription&) = delete;
  ~EventSubscription();

  // Takes the handler off now; later calls do nothing.
  void reset();
  // Whether this handle still holds a handler.
  bool active() const { return static_cast<bool>(cancel_); }

 private:
  std::function<void()> cancel_;
};

}  // namespace bc
