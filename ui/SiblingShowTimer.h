#pragma once

#include "core/Game.h"

namespace bc {

// Like HideTimer, but instead of hiding itself it shows the second
// child of its parent once `delaySeconds` has passed (`showsSibling`), and may destroy
// its own object (`destroy`).
class SiblingShowTimer : public GameBehaviour {
  BC_COMPONENT(SiblingShowTimer, "SetTrueChildSecond")
 public:
  float delaySeconds = 1;
  bool destroy = false;
  bool showsSibling = true;
  float shownSeconds = 0;

 protected:
  void update() override;
};

}  // namespace bc
