#include "core/EventSubscription.h"

#include <utility>

namespace bc {

EventSubscription::EventSubscription(EventSubscription&& other) noexcept : cancel_(std::exchange(other.cancel_, {})) {}

EventSubscription& EventSubscription::operator=(EventSubscription&& other) noexcept {
  if (this != &other) {
    reset();
    cancel_ = std::exchange(other.cancel_, {});
  }
  return *this;
}

EventSubscription::~EventSubscription() { reset(); }

void EventSubscription::reset() {
  // Emptied before the call: a second reset finds nothing left to do.
  if (auto cancel = std::exchange(cancel_, {})) cancel();
}

}  // namespace bc
