#pragma once

#include "core/Game.h"

namespace bc {

// Like SetFalseSecond, but instead of hiding itself it shows the second
// child of its parent once `second` has passed (`openit`), and may destroy
// its own object (`destroy`).
class SetTrueChildSecond : public GameBehaviour {
  BC_COMPONENT(SetTrueChildSecond)
 public:
  float second = 1;
  bool destroy = false;
  bool openit = true;
  float count = 0;

 protected:
  void update() override;
};

}  // namespace bc
