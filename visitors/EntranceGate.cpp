/*
 * Opens the gate when the visitor count differs from the last one seen and shuts it by a timer.
 * start stores the current count, so visitors already present do not open it.
 */
#include "visitors/EntranceGate.h"

#include "platform/Animator.h"

namespace bc {

void EntranceGate::start() {
  lastVisitorCount = game().state().activeVisitorCount;
  setOpen(false);
}

void EntranceGate::setOpen(bool open) {
  isOpen = open;
  if (animator) animator->setBool("acil", open);
  if (closedWing) closedWing->setActive(!open);
}

void EntranceGate::update() {
  const float dt = time().deltaTime;
  const std::int32_t count = game().state().activeVisitorCount;
  timer += dt;
  if (count != lastVisitorCount) {
    setOpen(true);
    // Each change starts the timer over, so a steady stream keeps the gate open.
    timer = 0;
    lastVisitorCount = count;
    timer += dt;
  } else if (isOpen) {
    timer += dt;
  }
  if (timer > kCloseAt && isOpen) setOpen(false);
}

}  // namespace bc
