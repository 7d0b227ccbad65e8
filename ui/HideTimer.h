#pragma once

#include "core/Game.h"

namespace bc {

// Counts the seconds its object is shown; past `delaySeconds` it destroys the
// object (`destroy`) and/or hides it and starts counting again (`hidesObject`).
// Flying effects and highlights use it to go away by themselves.
class HideTimer : public GameBehaviour {
  BC_COMPONENT(HideTimer, "SetFalseSecond")
 public:
  float delaySeconds = 1;
  bool destroy = false;
  bool hidesObject = true;
  float shownSeconds = 0;

 protected:
  void update() override;
};

}  // namespace bc
