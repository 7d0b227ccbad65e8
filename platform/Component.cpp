/*
 * Drives a component's awake, onEnable and onDisable hooks from its enabled flag and its object's
 * activation, through refreshLive.
 */
#include "platform/Component.h"

#include "platform/Behaviour.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace bc::platform {

Engine& Component::engine() const { return owner_->engine(); }

void Component::setEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  refreshLive();
}

void Component::refreshLive() {
  if (destroyed_) return;
  // enabled_ is not asked here, so a disabled component on an active object still wakes, once.
  if (owner_->activeInHierarchy() && !awoken_) {
    awoken_ = true;
    awake();
    if (destroyed_) return;
  }
  const bool shouldLive = enabled_ && owner_->activeInHierarchy();
  if (shouldLive && !live_) {
    // Set before the hooks, so a nested refreshLive() does not run them twice.
    live_ = true;
    owner_->engine().onLive(this, true);
    onEnable();
  } else if (!shouldLive && live_) {
    live_ = false;
    owner_->engine().onLive(this, false);
    if (auto* b = dynamic_cast<Behaviour*>(this)) b->stopAllTasks();
    onDisable();
  }
}

}  // namespace bc::platform
