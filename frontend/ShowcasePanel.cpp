/*
 * Switches its object off once the Animator's "close" flag has stayed raised for more than 0.2
 * seconds of updates.
 */
#include "frontend/ShowcasePanel.h"

#include "platform/Animator.h"
#include "platform/GameObject.h"

namespace bc::frontend {

void ShowcasePanel::update() {
  auto* a = gameObject().getComponent<platform::Animator>();
  if (!a || !a->getBool("close")) {
    closing = 0;
    return;
  }
  closing += time().deltaTime;
  if (closing > 0.2f) {
    closing = 0;
    gameObject().setActive(false);
  }
}

}  // namespace bc::frontend
