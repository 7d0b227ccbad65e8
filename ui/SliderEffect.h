#pragma once

#include "core/Game.h"

namespace bc {

// On a slider: while its value differs from the one last recorded
// (`recordedValue`), shows the effect object; after a tenth of a second it hides the
// effect again and records the value.
class SliderEffect : public GameBehaviour {
  BC_COMPONENT(SliderEffect)
 public:
  platform::GameObject* effect = nullptr;
  float recordedValue = 0;
  float timer = 0;

 protected:
  void update() override;
};

}  // namespace bc
