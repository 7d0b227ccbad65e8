/*
 * Gathers frame time while a button is held and turns it into at most one repeat per call.
 */
#include "core/HoldRepeat.h"

namespace bc {

bool HoldRepeat::step(float dt, bool allowed) {
  if (!held_ || !allowed) {
    heldSeconds_ = 0;
    sinceRepeat_ = 0;
    return false;
  }
  heldSeconds_ += dt;
  if (heldSeconds_ <= delay_) return false;
  sinceRepeat_ += dt;
  if (sinceRepeat_ <= interval_) return false;
  // Time beyond the interval is dropped, not carried into the next repeat.
  sinceRepeat_ = 0;
  return true;
}

}  // namespace bc
