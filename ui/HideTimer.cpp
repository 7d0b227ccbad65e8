/*
 * Adds up frame time and acts only once the sum exceeds the delay.
 */
#include "ui/HideTimer.h"

namespace bc {

void HideTimer::update() {
  shownSeconds += time().deltaTime;
  if (shownSeconds <= delaySeconds) return;
  if (destroy) engine().destroy(&gameObject());
  if (hidesObject) {
    gameObject().setActive(false);
    shownSeconds = 0;
  }
}

}  // namespace bc
