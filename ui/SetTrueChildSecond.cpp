/*
 * Activates its parent's child at index 1 after a delay, then restarts the count, so it repeats
 * while active.
 */
#include "ui/SetTrueChildSecond.h"

namespace bc {

void SetTrueChildSecond::update() {
  count += time().deltaTime;
  if (count <= second) return;
  if (destroy) engine().destroy(&gameObject());
  if (openit) {
    if (platform::GameObject* parent = gameObject().parent())
      if (platform::GameObject* sibling = parent->child(1)) sibling->setActive(true);
    count = 0;
  }
}

}  // namespace bc
