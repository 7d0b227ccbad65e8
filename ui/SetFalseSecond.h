#pragma once

#include "core/Game.h"

namespace bc {

// Counts the seconds its object is shown; past `second` it destroys the
// object (`destroy`) and/or hides it and starts counting again (`falseit`).
// Flying effects and highlights use it to go away by themselves.
class SetFalseSecond : public GameBehaviour {
  BC_COMPONENT(SetFalseSecond)
 public:
  float second = 1;
  bool destroy = false;
  bool falseit = true;
  float count = 0;

 protected:
  void update() override;
};

}  // namespace bc
