/*
 * Adds up frame time until it passes the delay, then activates child 1 of the parent and starts
 * the count over.
 */
#include "ui/SiblingShowTimer.h"

namespace bc {

void SiblingShowTimer::update() {
  shownSeconds += time().deltaTime;
  if (shownSeconds <= delaySeconds) return;
  if (destroy) engine().destroy(&gameObject());
  if (showsSibling) {
    if (platform::GameObject* parent = gameObject().parent())
      if (platform::GameObject* sibling = parent->child(1)) sibling->setActive(true);
    shownSeconds = 0;
  }
}

}  // namespace bc
