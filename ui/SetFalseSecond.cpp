/*
 * Times out its own object; clearing count on hiding gives the next showing a full interval.
 */
#include "ui/SetFalseSecond.h"

namespace bc {

void SetFalseSecond::update() {
  count += time().deltaTime;
  if (count <= second) return;
  if (destroy) engine().destroy(&gameObject());
  if (falseit) {
    gameObject().setActive(false);
    count = 0;
  }
}

}  // namespace bc
